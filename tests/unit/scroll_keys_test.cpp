// SPDX-License-Identifier: GPL-2.0-or-later
// Scrolling by the arrow keys, the ticker speed keys and the scroll thumb, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "controls/ticker.h"
#include "page_fixture.h"
#include "platform/platform.h"
#include "scripted_platform.h"

using namespace page_fixture;

namespace {

scripted_input holding(std::set<int32_t> keys) {
    scripted_input input;
    input.keys_down = std::move(keys);
    return input;
}

struct position {
    int32_t top;
    int32_t offset;
    bool operator==(const position&) const = default;
};

position now() { return {top_line, scroll_offset}; }

// Whether frame b shows frame a moved down by shift rows inside the page box.
bool shifted(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int32_t shift) {
    // Only rows whose source also lies in the box are compared. With shift 3, rows 172..555 of b
    // are checked against 169..552 of a; with shift -3, rows 169..552 against 172..555. The rows
    // newly scrolled into view have no counterpart in a and go unchecked.
    for (int32_t y = 169 + std::max(shift, 0); y <= 555 + std::min(shift, 0); ++y) {
        for (int32_t x = 24; x <= 752; ++x) {
            if (b[static_cast<size_t>(y * 800 + x)] != a[static_cast<size_t>((y - shift) * 800 + x)]) return false;
        }
    }
    return true;
}

class ScrollKeys : public testing::Test {
protected:
    void SetUp() override { build_colour_tables(); }

    // A long page of n text lines loaded as section 1, drawn once with no key held.
    std::vector<uint32_t> load_page(int32_t n) {
        set_section(1, text_page(n, ""));
        apply_colour_tags();
        load_section(1);
        draw_page_frame();
        return snapshot();
    }
};

}  // namespace

TEST_F(ScrollKeys, UpOnAFreshPageMovesThreePixelsForFourFramesThenStops) {
    std::vector<uint32_t> previous = load_page(40);
    // The key is set once and stays held through all the frames below, until another apply_input
    // replaces it.
    apply_input(holding({vk_up}));
    const std::vector<position> expected = {{1, 4}, {1, 7}, {1, 10}, {0, 1}, {0, 1}, {0, 1}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        draw_page_frame();
        const std::vector<uint32_t> picture = snapshot();
        EXPECT_EQ(now(), expected[frame]) << "frame " << frame + 1;
        EXPECT_TRUE(shifted(previous, picture, frame < 4 ? 3 : 0)) << "frame " << frame + 1;
        previous = picture;
    }
    // Line 1 is whole at rows 170..181 below the empty line 0.
    EXPECT_TRUE(row_untouched(169, 24, 752));
    for (int32_t y = 170; y <= 181; ++y) {
        EXPECT_TRUE(row_written(y, 29, 748)) << y;
    }
}

TEST_F(ScrollKeys, DownStopsWithTheLineBeforeTheEndTagLast) {
    load_page(50);  // "<END>" at 51, so the last screenful starts at line 18
    apply_input(holding({vk_down}));
    // From {1, 1} to {18, -2} is 17 * 12 + 3 = 207 rows, or 69 frames at three rows each, so 200
    // frames leave plenty during which the key pushes against the end.
    for (int32_t frame = 0; frame < 200; ++frame) draw_page_frame();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(now(), (position{18, -2}));
    const std::vector<uint32_t> resting = snapshot();
    draw_page_frame();
    EXPECT_EQ(snapshot(), resting);
    // Line 50 sits at rows 539..550; nothing follows it.
    EXPECT_TRUE(row_written(550, 29, 748));
    for (int32_t y = 551; y <= 555; ++y) {
        EXPECT_TRUE(row_untouched(y, 24, 752)) << y;
    }
}

TEST_F(ScrollKeys, UpAndDownTogetherCancelExceptAtTheEnds) {
    struct both_case {
        const char* name;
        position start;
        position after;
        int32_t shift;  // rows the picture moves down
    };
    // In the middle the two steps of three rows undo each other. At an end the blocked direction
    // drops out and the other one acts alone, so the page leaves the end by three rows. In the
    // carry case only the notation changes, hence shift 0.
    const std::vector<both_case> cases = {
        {"middle", {5, 0}, {5, 0}, 0},
        {"middle with a carry", {5, 12}, {4, 0}, 0},
        {"top scrolls down", {0, 1}, {0, -2}, -3},
        {"bottom scrolls up", {18, -2}, {18, 1}, 3},
    };
    for (const both_case& c : cases) {
        load_page(50);
        // The start is set after load_page, since loading a long page puts the position back to
        // {1, 1}.
        top_line = c.start.top;
        scroll_offset = c.start.offset;
        // This releases the keys of the preceding case, so the reference picture is drawn at the
        // start position itself.
        apply_input(scripted_input{});
        draw_page_frame();
        const std::vector<uint32_t> before = snapshot();
        apply_input(holding({vk_up, vk_down}));
        draw_page_frame();
        EXPECT_EQ(now(), c.after) << c.name;
        EXPECT_TRUE(shifted(before, snapshot(), c.shift)) << c.name;
    }
}

TEST_F(ScrollKeys, ArrowKeysWaitForTheTransitionButSpeedKeysDoNot) {
    load_page(50);
    begin_page_transition(2);
    apply_input(holding({vk_up, vk_down, vk_left}));
    handle_reader_keys();
    EXPECT_EQ(now(), (position{1, 1}));
    // One step down from the starting speed of -1, taken while the transition is running.
    EXPECT_EQ(ticker_speed, -2);
}

namespace {

struct speed_case {
    const char* name;
    int32_t start;
    std::vector<scripted_input> frames;
    // Read with the same index as frames, so it needs an entry for each of them.
    std::vector<int32_t> speeds;  // after each frame
};

const scripted_input none{};
const scripted_input left = holding({vk_left});
const scripted_input right = holding({vk_right});
const scripted_input both = holding({vk_left, vk_right});

scripted_input left_tapped() {
    scripted_input input;
    // keys_down stays empty: the key went down and came up again between two frames, so it is not
    // held when the frame looks.
    input.keys_tapped = {vk_left};
    return input;
}

}  // namespace

TEST(SpeedKeys, LeftAndRightCountOncePerPressWithinFiveEachWay) {
    // A held key counts again only after a frame in which it is up, though another key may be down
    // in that frame, as in "LEFT then RIGHT". With both held, each moves the speed by one and they
    // cancel, except at -5, where LEFT has no room and RIGHT alone gives -4.
    const std::vector<speed_case> cases = {
        {"starts at -1, nothing held", -1, {none}, {-1}},
        {"LEFT held lowers once", -1, {left, left, left, left}, {-2, -2, -2, -2}},
        {"LEFT pressed again lowers again", -1, {left, none, left, none, left}, {-2, -2, -3, -3, -4}},
        {"LEFT stops at -5", -4, {left, none, left, none, left}, {-5, -5, -5, -5, -5}},
        {"RIGHT held raises once, stops at 5", 4, {right, right, none, right}, {5, 5, 5, 5}},
        {"both held at -5 become -4", -5, {both, both, both}, {-4, -4, -4}},
        {"both held elsewhere stay", 2, {both, both}, {2, 2}},
        {"LEFT then RIGHT", 0, {left, right, left}, {-1, 0, -1}},
        // The release test asks first and takes the tap's pressed-since bit.
        {"a tap between two frames is missed", -1, {left_tapped(), none}, {-1, -1}},
    };
    for (const speed_case& c : cases) {
        reset_scripted_platform();
        ticker_speed = c.start;
        // A latch left over from the preceding case could swallow the first press of this one.
        speed_key_latch = 0;
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            apply_input(c.frames[frame]);
            handle_reader_keys();
            EXPECT_EQ(ticker_speed, c.speeds[frame]) << c.name << ", frame " << frame + 1;
        }
    }
}

TEST(SpeedKeys, TickerSpeedStartsAtMinusOne) {
    EXPECT_EQ(ticker_speed, -1);
    EXPECT_EQ(speed_key_latch, 0);
}

TEST(ScrollThumb, SitsWhereTheRatioPutsItAndOnlyOnLongPages) {
    struct thumb_case {
        int32_t end_line;
        int32_t top;
        int32_t y;  // top row of the thumb, -1 for none
    };
    // The thumb's top row is 126 + 394 * top / (end_line - 33), rounded. For {133, 50} that is 126
    // + 197 = 323. With end_line 33 or less there is nothing to scroll, and no thumb.
    const std::vector<thumb_case> cases = {
        {34, 0, 126}, {34, 1, 520},  // one step of 394 rows
        {41, 2, 224},                // 98.5 rounds to the even 98
        {41, 8, 520}, {133, 100, 520}, {133, 50, 323}, {33, 0, -1}, {1, 0, -1},
    };
    for (const thumb_case& c : cases) {
        page_end_line = c.end_line;
        top_line = c.top;
        clear_frame();
        draw_scroll_thumb();
        int32_t changed = 0;
        int32_t inside = 0;
        for (int32_t y = 0; y < 600; ++y) {
            for (int32_t x = 0; x < 800; ++x) {
                if (at(x, y) == untouched) continue;
                ++changed;
                if (x >= 765 && x <= 778 && y >= c.y && y <= c.y + 30) ++inside;
            }
        }
        // The thumb is 14 columns by 31 rows. This count together with the next check, that every
        // changed pixel lies inside that rectangle, shows it is filled completely and nothing else
        // is drawn.
        EXPECT_EQ(changed, c.y < 0 ? 0 : 14 * 31) << c.end_line << "/" << c.top;
        EXPECT_EQ(inside, changed) << c.end_line << "/" << c.top;
    }
}

TEST_F(ScrollKeys, ShortAndUnendedPagesStayPutWithoutAThumb) {
    for (const bool ended : {true, false}) {
        std::vector<std::string> lines = text_page(20, "");
        if (!ended) lines.pop_back();
        set_section(1, lines);
        apply_colour_tags();
        load_section(1);
        // What the mouse menu does for a page of one screenful at the end of every frame.
        top_line = 0;
        scroll_offset = 0;
        apply_input(scripted_input{});
        draw_page_frame();
        const std::vector<uint32_t> still = snapshot();
        for (const std::set<int32_t>& keys : {std::set<int32_t>{vk_down}, std::set<int32_t>{vk_up}}) {
            apply_input(holding(keys));
            // Eight frames would move a scrolling page by 24 rows, two whole lines.
            for (int32_t frame = 0; frame < 8; ++frame) draw_page_frame();
            EXPECT_EQ(now(), (position{0, 0})) << ended;
            EXPECT_EQ(snapshot(), still) << ended;
        }
        // These rows cover the thumb's whole travel, from 126 to 550, in the columns right of the
        // page box.
        for (int32_t y = 100; y < 560; ++y) {
            EXPECT_TRUE(row_untouched(y, 753, 799)) << ended << " row " << y;
        }
    }
}
