// SPDX-License-Identifier: GPL-2.0-or-later
// Loading a section and the stripe transition between two sections, checked frame by frame.
#include <gtest/gtest.h>

#include <set>

#include "gfx/colours.h"
#include "page_fixture.h"
#include "program/lifecycle.h"

using namespace page_fixture;

namespace {

struct load_case {
    const char* name;
    std::vector<std::string> lines;  // from line 1 on
    int32_t end_line;
};

}  // namespace

TEST(PageLoad, FindsTheFirstEndAndResetsTheScrollPosition) {
    const std::vector<load_case> cases = {
        {"closed page", {"one", "<END>"}, 2},
        {"no end tag", {"one", "two", "three"}, 1},
        {"second end ignored", {"a", "b", "<END>", "c", "<END>"}, 3},
        {"end tag with a space is text", {"<END> ", "<end>", "<END>"}, 3},
    };
    int32_t s = 1;
    for (const load_case& c : cases) {
        set_section(s, c.lines);
        top_line = 7;
        scroll_offset = -5;
        load_section(s);
        EXPECT_EQ(page_end_line, c.end_line) << c.name;
        EXPECT_EQ(top_line, 1) << c.name;
        EXPECT_EQ(scroll_offset, 1) << c.name;
        // The page holds every line of the section, also those after the end tag.
        ASSERT_EQ(page_lines.size(), c.lines.size() + 1) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(page_lines[i + 1], c.lines[i]) << c.name;
        }
        EXPECT_EQ(page_lines[0], "") << c.name;
        ++s;
    }
    // Loading alone does not change whose colours are drawn; the transition sets that.
    EXPECT_EQ(loaded_section, 1);
}

// The page is the section's own lines, nothing of the page before; the line limit holds as it
// always has: an "<END>" past line section_line_limit is never found, and that page is blank.
TEST(PageLoad, ThePageIsTheSectionsOwnLinesUpToTheLineLimit) {
    std::vector<std::string> longest(section_line_limit - 1, " x");
    longest.push_back("<END>");
    std::vector<std::string> too_long(section_line_limit, " x");
    too_long.push_back("<END>");
    set_section(2, {"x", "<END>"});
    set_section(3, longest);
    set_section(4, too_long);
    load_section(3);
    EXPECT_EQ(page_end_line, section_line_limit);
    load_section(2);
    EXPECT_EQ(page_lines.size(), 3u);
    EXPECT_EQ(page_end_line, 2);
    load_section(4);
    EXPECT_EQ(page_end_line, 1);
}

TEST(PageTransition, BeginSetsTheChosenSectionAndStartsClosing) {
    begin_page_transition(7);
    EXPECT_EQ(current_section, 7);
    EXPECT_EQ(transition_phase, 1);
    EXPECT_EQ(transition_height, 1);
    EXPECT_EQ(loaded_section, 1);
}

namespace {

// Rows blackened at a given height: 169, 171, ... from the top and 556, 554, ... from the bottom.
std::set<int32_t> stripe_rows(int32_t height) {
    std::set<int32_t> rows;
    for (int32_t i = 0; 169 + 2 * i <= 169 + height; ++i) {
        rows.insert(169 + 2 * i);
        rows.insert(556 - 2 * i);
    }
    return rows;
}

// Every row of the stripe area is black on a stripe and as in the plain page elsewhere; the
// columns beside the stripes always stay as in the plain page.
void expect_stripes_over(const std::vector<uint32_t>& page, int32_t height, int32_t frame) {
    const std::set<int32_t> stripes = stripe_rows(height);
    int32_t wrong = 0;
    for (int32_t y = 160; y <= 565; ++y) {
        for (int32_t x = 20; x <= 756; ++x) {
            const bool stripe = stripes.count(y) != 0 && x >= 24 && x <= 752;
            const uint32_t expected = stripe ? 0u : page[static_cast<size_t>(y * 800 + x)];
            if (at(x, y) != expected) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "frame " << frame << " height " << height;
}

// Whether every drawn pixel of the page box is black or a stroke colour of variant v.
bool drawn_in_variant(const std::vector<uint32_t>& page, int32_t v) {
    std::set<uint32_t> allowed = {0};
    for (int32_t p = 1; p < 8; ++p) allowed.insert(colour_table[p][v]);
    int32_t strokes = 0;
    for (int32_t y = 169; y <= 555; ++y) {
        for (int32_t x = 24; x <= 752; ++x) {
            const uint32_t pixel = page[static_cast<size_t>(y * 800 + x)];
            if (pixel == untouched || pixel == 0) continue;
            if (allowed.count(pixel) == 0) return false;
            ++strokes;
        }
    }
    return strokes > 0;
}

}  // namespace

TEST(PageTransition, NinetyEightFramesCloseOverTheOldPageAndOpenOnTheNew) {
    build_colour_tables();
    set_section(1, text_page(60, "<RED>"));
    set_section(2, text_page(45, "<GREEN>"));
    apply_colour_tags();
    load_section(1);
    // The old page is scrolled; the new one must still start at line 1 with offset 1.
    top_line = 9;
    scroll_offset = -4;
    clear_frame();
    render_page(top_line);
    const std::vector<uint32_t> old_page = snapshot();
    ASSERT_TRUE(drawn_in_variant(old_page, 2));

    begin_page_transition(2);
    for (int32_t frame = 1; frame <= 49; ++frame) {
        const int32_t height = 1 + 8 * (frame - 1);
        ASSERT_EQ(transition_height, height);
        draw_page_frame();
        expect_stripes_over(old_page, height, frame);
        EXPECT_EQ(loaded_section, frame < 49 ? 1 : 2);
    }
    EXPECT_EQ(transition_phase, 2);
    EXPECT_EQ(top_line, 1);
    EXPECT_EQ(scroll_offset, 1);
    EXPECT_EQ(page_end_line, 47);

    clear_frame();
    render_page(top_line);
    const std::vector<uint32_t> new_page = snapshot();
    ASSERT_TRUE(drawn_in_variant(new_page, 3));
    for (int32_t frame = 50; frame <= 98; ++frame) {
        const int32_t height = 386 - 8 * (frame - 50);
        ASSERT_EQ(transition_phase, 2) << frame;
        ASSERT_EQ(transition_height, height);
        draw_page_frame();
        expect_stripes_over(new_page, height, frame);
        if (frame == 50) {
            for (int32_t y = 169; y <= 556; ++y) {
                ASSERT_TRUE(row_is(y, 24, 752, 0)) << "row " << y;
            }
        }
    }
    EXPECT_EQ(transition_phase, 0);
    draw_page_frame();
    expect_stripes_over(new_page, -1, 99);
}
