// SPDX-License-Identifier: GPL-2.0-or-later
// The bottom ticker read back from the frame: hidden brace groups and their colours, the
// first frames, standing still, moving either way over colour codes and the wrap at both ends.
#include <gtest/gtest.h>

#include <string>

#include "controls/ticker.h"
#include "status_reading_font.h"

namespace {

using reading_font::read_cell;

constexpr int32_t strip_y = 569;

// The window as the frame shows it from cell x on, 8 pixels apart: each cell's character and
// colour digit, or '_' and '.' where nothing was drawn.
struct strip {
    std::string text;
    std::string colours;
};

strip read_strip(int32_t x, int32_t cells) {
    strip s;
    for (int32_t k = 0; k < cells; ++k) {
        const reading_font::cell c = read_cell(x + 8 * k, strip_y);
        s.text.push_back(c.code == 0 ? '_' : static_cast<char>(c.code));
        s.colours.push_back(c.code == 0 ? '.' : static_cast<char>('0' + c.variant));
    }
    return s;
}

struct window_case {
    const char* name;
    std::string window;
    int32_t start_colour;
    const char* text;
    const char* colours;
    int32_t colour_after;
};

TEST(TickerText, BraceGroupsAreHiddenAndOnlyWholeCodesChangeTheColour) {
    const window_case cases[] = {
        {"code then text", "A{R}BC", 1, "A___BC", "1...22", 2},
        {"unknown letter", "A{Q}BC", 5, "A___BC", "5...55", 5},
        {"code ending the window", "AB{G}", 4, "AB___", "44...", 4},
        {"code one before the end", "AB{G}C", 4, "AB___C", "44...3", 3},
        {"code inside braces", "{{P}}X", 1, "{___}X", "1...77", 7},
        {"group restarts a countdown", "{{}}X", 6, "____X", "....6", 6},
        {"unknown group, trailing brace drawn", "{A}{", 6, "___{", "...6", 6},
        {"control codes as spaces",
         std::string("A\x01\x1f"
                     "B"),
         8, "A  B", "8888", 8},
    };
    for (const window_case& c : cases) {
        reading_font::lay();
        reading_font::clear_frame();
        ticker_colour = c.start_colour;
        draw_ticker_text(40, strip_y, c.window, 24, 753, 0, 600);
        const strip s = read_strip(40, static_cast<int32_t>(c.window.size()));
        EXPECT_EQ(s.text, c.text) << c.name;
        EXPECT_EQ(s.colours, c.colours) << c.name;
        EXPECT_EQ(ticker_colour, c.colour_after) << c.name;
    }
}

TEST(TickerText, CellsAreClippedToTheStrip) {
    reading_font::lay();
    reading_font::clear_frame();
    draw_ticker_text(7, strip_y, std::string(97, 'K'), 24, 753, 0, 600);
    const int32_t stroke_row = strip_y + 10;
    for (int32_t x = 0; x <= 23; ++x) EXPECT_EQ(reading_font::at(x, stroke_row), reading_font::untouched) << x;
    for (int32_t x = 24; x <= 753; ++x) EXPECT_NE(reading_font::at(x, stroke_row), reading_font::untouched) << x;
    for (int32_t x = 754; x < 800; ++x) EXPECT_EQ(reading_font::at(x, stroke_row), reading_font::untouched) << x;
}

void set_up_ticker(const std::string& text) {
    reading_font::lay();
    ticker_text = text;
    ticker_start = 0;
    ticker_x = 0;
    ticker_start_colour = 1;
    ticker_colour = 1;
    ticker_speed = -1;
}

void frame() {
    reading_font::clear_frame();
    update_ticker();
}

TEST(TickerScroll, FirstFrameDrawsNothingThenPositionOneStandsAtSeven) {
    set_up_ticker("ABCDEFGHIJKLMNOP");
    frame();
    EXPECT_EQ(read_strip(0, 98).text, std::string(98, '_'));
    EXPECT_EQ(ticker_start, 1);
    EXPECT_EQ(ticker_x, 7);
    frame();
    // Cells at x 7 and 15 lie left of the strip; the third, 'C' at x 23, shows from column 24.
    EXPECT_EQ(reading_font::read_line(23, strip_y, 8, 40), "CDEFGHIJKLMNOP");
    EXPECT_EQ(ticker_x, 6);
    for (int32_t f = 0; f < 6; ++f) frame();
    EXPECT_EQ(ticker_start, 1);
    EXPECT_EQ(ticker_x, 0);
    frame();
    EXPECT_EQ(ticker_start, 2);
    EXPECT_EQ(ticker_x, 7);
}

TEST(TickerScroll, SpeedZeroDrawsTheSameWindowEveryFrame) {
    set_up_ticker(std::string(20, ' ') + "{Y}STILL WATERS");
    ticker_start = 15;
    ticker_x = 3;
    ticker_speed = 0;
    frame();
    const strip before = read_strip(3, 23);
    frame();
    const strip after = read_strip(3, 23);
    // The first three cells lie left of the strip; then three spaces, the hidden code, the words.
    EXPECT_EQ(before.text, "___   ___STILL WATERS__");
    EXPECT_EQ(before.colours, "...111...666666666666..");
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.colours, before.colours);
    EXPECT_EQ(ticker_start, 15);
    EXPECT_EQ(ticker_x, 3);
}

// One step of update_ticker from a given position.
struct step_case {
    const char* name;
    std::string text;
    int32_t start, x, speed, start_colour;
    int32_t start_after, x_after, start_colour_after;
};

TEST(TickerScroll, StepsCarryColoursAndWrapAtBothEnds) {
    const std::string text = "AB{R}CD{G}EF";  // 12 characters
    const step_case cases[] = {
        {"left inside a character", text, 1, 5, -1, 1, 1, 4, 1},
        {"left past a plain character", text, 1, 0, -1, 1, 2, 7, 1},
        {"left past a code takes its colour", text, 3, 2, -3, 1, 4, 7, 2},
        {"left past the last character", text, 12, 0, -1, 3, 0, 7, 3},
        {"left from the empty window", text, 0, 0, -1, 3, 1, 7, 3},
        {"right inside a character", text, 5, 1, 5, 2, 5, 6, 2},
        {"right over a code takes its colour", text, 8, 8, 1, 2, 7, 1, 3},
        {"right past position one wraps to the end", text, 1, 8, 1, 1, 12, 1, 1},
        {"right from the empty window", text, 0, 4, 5, 1, 12, 1, 1},
        {"still", text, 4, 8, 0, 1, 4, 8, 1},
    };
    for (const step_case& c : cases) {
        set_up_ticker(c.text);
        ticker_start = c.start;
        ticker_x = c.x;
        ticker_speed = c.speed;
        ticker_start_colour = c.start_colour;
        frame();
        EXPECT_EQ(ticker_start, c.start_after) << c.name;
        EXPECT_EQ(ticker_x, c.x_after) << c.name;
        EXPECT_EQ(ticker_start_colour, c.start_colour_after) << c.name;
    }
}

TEST(TickerScroll, MovingRightOverACodeShowsTheCharactersBeforeItInItsColour) {
    // "{D}" lies at positions 7..9; "{P}" further left has not come back into the window yet.
    set_up_ticker("{P}QRS{D}TUVWXYZ");
    ticker_start = 7;
    ticker_x = 8;
    ticker_speed = 1;
    ticker_start_colour = 7;
    frame();
    EXPECT_EQ(ticker_start, 6);
    EXPECT_EQ(ticker_start_colour, 5);
    for (int32_t f = 0; f < 100 && !(ticker_start == 2 && ticker_x == 8); ++f) frame();
    ASSERT_EQ(ticker_start, 2);
    frame();
    // Window "P}QRS{D}TU..." at x 8: Q, R and S have come back before the code, in its grey.
    const strip s = read_strip(8 + 16, 7);
    EXPECT_EQ(s.text, "QRS___T");
    EXPECT_EQ(s.colours, "555...5");
    ASSERT_EQ(ticker_start, 1);
    frame();
    // One step further the window starts with "{P}" at x 1: its purple now colours them.
    const strip later = read_strip(1 + 24, 3);
    EXPECT_EQ(later.text, "QRS");
    EXPECT_EQ(later.colours, "777");
}

TEST(TickerScroll, TheMessageLeavesOnTheLeftThenReentersAtTheRightEdge) {
    const std::string text = std::string(101, ' ') + "{C}END";
    set_up_ticker(text);
    const int32_t length = static_cast<int32_t>(text.size());
    ticker_start = length - 1;  // only "ND" left in the window
    ticker_x = 0;
    std::vector<int32_t> starts;
    for (int32_t f = 0; f < 17; ++f) {
        frame();
        starts.push_back(ticker_start);
    }
    // One step to the last character, one to the empty window, then the spaces from position 1.
    EXPECT_EQ(starts[0], length);
    EXPECT_EQ(starts[8], 0);
    EXPECT_EQ(starts[9], 0);
    EXPECT_EQ(starts[16], 1);
    // With 'E' (position 105) in the window's 94th cell it shows at the strip's right end, cyan.
    ticker_start = 105 - 93;
    ticker_x = 7;
    ticker_start_colour = 1;
    frame();
    const reading_font::cell e = read_cell(7 + 8 * 93, strip_y);
    EXPECT_EQ(e.code, 'E');
    EXPECT_EQ(e.variant, 8);
    EXPECT_EQ(read_strip(7 + 8 * 88, 5).text, "  ___");
    EXPECT_EQ(read_strip(7 + 8 * 88, 5).colours, "11...");
}

}  // namespace
