// SPDX-License-Identifier: GPL-2.0-or-later
// The intro font's glyph drawing and the rippling scroller: where cells land frame by frame,
// the cut of the scroller's row to columns 51..749, the grey of each cell, the text's wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "intro/intro_text.h"
#include "intro_fixture.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

using namespace intro_fixture;

namespace {

// Columns first, first + 16, ... up to last.
std::vector<int32_t> every_16th(int32_t first, int32_t last) {
    std::vector<int32_t> columns;
    for (int32_t x = first; x <= last; x += 16) columns.push_back(x);
    return columns;
}

std::vector<int32_t> span(int32_t first, int32_t last) {
    std::vector<int32_t> columns;
    for (int32_t x = first; x <= last; ++x) columns.push_back(x);
    return columns;
}

}  // namespace

// One written column per cell, all in row 482, makes every column found a cell's left edge. At
// shift 0.0 cell 4 starts at 48 and cell 48 at 752, both outside, which leaves cells 5 to 47. The
// first draw moves the shift to -2.0, and cell 48 at 750 is still one column too far right.
TEST(IntroScroller, FirstFrameDrawsCellsFromMinus16AndTheSecondTwoPixelsFurtherLeft) {
    use_corner_glyph('A');
    intro_scroll_text = std::string(80, 'A');
    intro_scroll_pos = 1;
    intro_scroll_shift = 0.0;
    // Cells sit at -16 + 16k, then -18 + 16k; only those inside 51..749 show.
    const std::vector<std::vector<int32_t>> expected = {every_16th(64, 736), every_16th(62, 734)};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        fill_frame();
        draw_intro_scroller();
        EXPECT_EQ(written_columns(482), expected[frame]) << "frame " << frame + 1;
        EXPECT_EQ(written_rows(), std::vector<int32_t>{482}) << "frame " << frame + 1;
    }
}

TEST(IntroScroller, CellsStraddlingTheWindowEdgesAreCutAtColumns51And749) {
    use_solid_glyph('A');
    struct straddle_case {
        const char* name;
        int32_t cell;
        double shift;
        int32_t first, last;
    };
    // Each range is the 16 columns from -16 + 16 * cell + shift, cut to the window: cell 48 at
    // shift -14.0 covers 738..753 and keeps 738..749.
    const straddle_case cases[] = {
        {"cell 4 over the left edge", 4, 0.0, 51, 63},
        {"cell 4 shifted", 4, -6.0, 51, 57},
        {"cell 47 over the right edge", 47, 0.0, 736, 749},
        {"cell 47 shifted", 47, -14.0, 722, 737},
        {"cell 48 past the right edge shifted in", 48, -14.0, 738, 749},
    };
    for (const straddle_case& c : cases) {
        // Position 1 puts the text's first character in cell 0, so the number of spaces in front
        // is the number of the cell that gets the only 'A'.
        intro_scroll_text = std::string(static_cast<size_t>(c.cell), ' ') + "A" + std::string(60, ' ');
        intro_scroll_pos = 1;
        intro_scroll_shift = c.shift;
        fill_frame();
        draw_intro_scroller();
        for (int32_t y = 482; y < 498; ++y)
            EXPECT_EQ(written_columns(y), span(c.first, c.last)) << c.name << ", row " << y;
    }
}

TEST(IntroScroller, OnlyTheScrollerRowIsCut) {
    use_solid_glyph('A');
    struct glyph_case {
        int32_t x, y;
        int32_t first, last;
    };
    // The cut goes by the row a glyph starts at, not the rows it covers: at 481 or 483 it overlaps
    // the scroller's rows and still keeps all 16 columns. The last two cases touch the screen's
    // outermost columns.
    const glyph_case cases[] = {
        {40, 482, 51, 55}, {740, 482, 740, 749}, {40, 481, 40, 55}, {740, 481, 740, 755},
        {40, 483, 40, 55}, {740, 483, 740, 755}, {0, 185, 0, 15},   {784, 524, 784, 799},
    };
    for (const glyph_case& c : cases) {
        fill_frame();
        draw_intro_glyph(c.x, c.y, 'A', 0xffffff);
        for (int32_t y = c.y; y < c.y + 16; ++y) {
            EXPECT_EQ(written_columns(y), span(c.first, c.last))
                << "glyph at (" << c.x << ", " << c.y << "), row " << y;
        }
        EXPECT_EQ(written_rows().size(), 16u) << "glyph at (" << c.x << ", " << c.y << ")";
    }
}

// For t 0 and cell 10 the level is 60 * sin(10 / 9) + 60 * sin(10 / 5) + 120, about 53.8 + 54.6 +
// 120, rounded to 228. The sum stays within 0..240, so it fits one colour byte.
TEST(IntroScroller, EachCellIsTheGreyOfItsPlaceAndTimeAndZeroIsBlack) {
    use_solid_glyph('A');
    struct grey_case {
        double t;
        int32_t cell;
        uint32_t level;
    };
    // Levels worked out by hand from the two sines, rounded to nearest.
    const grey_case cases[] = {
        {0.0, 10, 228}, {1.0, 5, 142}, {2.5, 17, 177}, {1000.0, 30, 34}, {13.698, 10, 0},
    };
    for (const grey_case& c : cases) {
        scripted_clock = c.t;
        intro_scroll_text = std::string(static_cast<size_t>(c.cell), ' ') + "A";
        intro_scroll_pos = 1;
        intro_scroll_shift = 0.0;
        fill_frame();
        draw_intro_scroller();
        const int32_t left = -16 + 16 * c.cell;
        // The multiplication copies the level into the three colour bytes: 228 is 0xe4 and gives
        // 0xe4e4e4.
        EXPECT_EQ(pixel(left, 482), c.level * 0x010101u) << "t " << c.t << ", cell " << c.cell;
        EXPECT_EQ(pixel(left + 15, 497), c.level * 0x010101u) << "t " << c.t << ", cell " << c.cell;
    }
}

// With a moving clock the levels match only if the cells are drawn in order with one read each,
// the hidden cells 0 to 4 included; a single read for the row would fail.
TEST(IntroScroller, EveryCellReadsTheClockAsItIsDrawn) {
    use_solid_glyph('A');
    scripted_clock = 2.0;
    clock_read_step = 0.25;  // the clock moves on between any two reads
    intro_scroll_text = std::string(51, 'A');
    intro_scroll_pos = 1;
    intro_scroll_shift = 0.0;
    fill_frame();
    draw_intro_scroller();
    for (int32_t k = 5; k <= 47; k += 7) {  // cells wholly inside the window, columns 64..736
        // Cell 5 has the time 3.25, so its sines are of 281.25 / 9 and 313.75 / 5, and its level
        // is 105.
        const double t = 2.0 + 0.25 * k;    // cell k is the (k + 1)th read
        const auto level = static_cast<uint32_t>(
            std::lrint(60.0 * std::sin((85.0 * t + k) / 9.0) + 60.0 * std::sin((95.0 * t + k) / 5.0) + 120.0));
        EXPECT_EQ(pixel(-16 + 16 * k, 482), level * 0x010101u) << "cell " << k;
    }
}

TEST(IntroScroller, ANewCharacterEntersEveryEightFramesAfterTheFirstNine) {
    intro_scroll_text = std::string(100, ' ');
    intro_scroll_pos = 1;
    intro_scroll_shift = 0.0;
    struct step_case {
        int32_t frames;
        int32_t pos;
        double shift;
    };
    // Each frame takes 2.0 off the shift. The ninth would leave -18.0; as a cell is 16 wide, -2.0
    // with the position one further on is the same place. These steps are exact in a double, so
    // plain equality will do.
    const step_case cases[] = {{1, 1, -2.0}, {8, 1, -16.0}, {9, 2, -2.0}, {16, 2, -16.0}, {17, 3, -2.0}, {25, 4, -2.0}};
    int32_t frames = 0;
    for (const step_case& c : cases) {
        // The count runs on from case to case, so the cases have to stand in ascending order of
        // frames.
        for (; frames < c.frames; ++frames) draw_intro_scroller();
        EXPECT_EQ(intro_scroll_pos, c.pos) << "after " << c.frames << " frames";
        EXPECT_EQ(intro_scroll_shift, c.shift) << "after " << c.frames << " frames";
    }
}

TEST(IntroScroller, TheTextRunsOutAndWrapsBackToPositionOne) {
    use_solid_glyph('A');
    intro_scroll_text = std::string(70, 'A');
    intro_scroll_pos = 70;
    // At shift -16.0 this frame is due to step the position, and 71 is past the 70 characters, so
    // it goes to 1. The row is drawn before the step, so the wrapped text shows one frame later.
    intro_scroll_shift = -16.0;
    // Only cell 0, which never shows, still holds a character.
    fill_frame();
    draw_intro_scroller();
    EXPECT_TRUE(written_rows().empty());
    EXPECT_EQ(intro_scroll_pos, 1);
    EXPECT_EQ(intro_scroll_shift, -2.0);
    // From position 1 the text fills the window again.
    fill_frame();
    draw_intro_scroller();
    EXPECT_EQ(written_columns(482), span(51, 749));
}

TEST(IntroScroller, SpaceAndTheLastTwoCodesDrawNothing) {
    prepare_intro_font();
    // 32, 94 and 95 have glyphs without ink; 31, 96 and 127 fall outside the font's codes 32..95
    // and must draw nothing either.
    for (const int32_t code : {32, 94, 95, 31, 96, 127}) {
        fill_frame();
        draw_intro_glyph(100, 300, code, 0xffffff);
        EXPECT_TRUE(written_rows().empty()) << "code " << code;
    }
}

TEST(IntroScroller, InkIsWhereverThePaletteColourIsNotBlackWhateverTheIndex) {
    // Rows 0..14: columns 0..3 index 0, 4..7 index 1, 8..11 index 2, 12..15 index 1; row 15 all 0.
    for (int32_t r = 0; r < 16; ++r) {
        for (int32_t j = 0; j < 16; ++j) {
            const int32_t index = r == 15 || j < 4 ? 0 : j >= 8 && j < 12 ? 2 : 1;
            // Glyphs lie side by side in the sheet, 16 columns each from code 32 on: 'B' is code
            // 66 and takes columns 544..559.
            intro_font[r * intro_font_width + 16 * ('B' - 32) + j] = static_cast<uint8_t>(index);
        }
    }
    struct palette_case {
        uint32_t entry_0, entry_1, entry_2;
        std::vector<int32_t> ink;  // glyph columns drawn in rows 0..14
    };
    // 0x000001 is nearly black and still ink. In the last case index 0 has a colour, so row 15,
    // all index 0, is drawn across its full width.
    const palette_case cases[] = {
        {0, 0xfcfefc, 0, {4, 5, 6, 7, 12, 13, 14, 15}},
        {0, 0xfcfefc, 0x000001, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {0, 0, 0x808080, {8, 9, 10, 11}},
        {0x010000, 0, 0, {0, 1, 2, 3}},
    };
    for (const palette_case& c : cases) {
        intro_font_palette[0] = c.entry_0;
        intro_font_palette[1] = c.entry_1;
        intro_font_palette[2] = c.entry_2;
        // Whole on the screen and cut by the scroller's window, which draws pixel by pixel.
        for (const int32_t x : {300, 45}) {
            const int32_t y = x == 300 ? 300 : 482;
            fill_frame();
            draw_intro_glyph(x, y, 'B', 0xabcdef);
            std::vector<int32_t> expected;
            std::vector<int32_t> expected_in_row_15;
            for (int32_t j = 0; j < 16; ++j) {
                // At x 45 glyph columns 0..5 fall on 45..50 and are cut; the right edge needs no
                // test, as the glyph ends at 60.
                if (x + j < (y == 482 ? 51 : 0)) continue;
                if (std::find(c.ink.begin(), c.ink.end(), j) != c.ink.end()) expected.push_back(x + j);
                if (c.entry_0 != 0) expected_in_row_15.push_back(x + j);
            }
            for (int32_t r = 0; r < 15; ++r) EXPECT_EQ(written_columns(y + r), expected) << "x " << x << ", row " << r;
            EXPECT_EQ(written_columns(y + 15), expected_in_row_15) << "x " << x << ", row 15";
            // With the last palette at x 45 the ink columns 0..3 are all cut, which leaves no
            // first pixel to look at.
            if (!expected.empty()) {
                EXPECT_EQ(pixel(expected[0], y), 0xabcdefu);
            }
        }
    }
}
