// SPDX-License-Identifier: GPL-2.0-or-later
// What the menu draws by itself: the pointer pictures for each state, cut at the frame's
// first row and column, and the boxes that mark the chosen section, tune and muted state.
#include <gtest/gtest.h>

#include <string>

#include "menu_fixture.h"
#include "music/tunes.h"
#include "program/lifecycle.h"

namespace {

using menu_fixture::at;
using menu_fixture::blended;
using menu_fixture::untouched;

// Rows of the pictures as they should come out, '.' transparent, '#' '+' 'o' the three colours.
const char* const arrow_rows[3] = {"###########.....", "#++++++++#......", "#ooooooo#......."};
const char* const large_arrow_rows[3] = {"#############...", "#++++++++++#....", "#ooooooooo#....."};
const char* const pair_rows[3] = {"......#..#......", ".....##..##.....", "....#o#..#o#...."};
// Its third row equals the first row of pair_rows, so this picture begins two rows lower. The
// blank rows are compared as well and must leave the frame untouched.
const char* const small_pair_rows[3] = {"................", "................", "......#..#......"};

// rows points to three strings of 16 cells each; the test reads exactly that many, so a shorter
// string would be read past its end.
struct pointer_case {
    int32_t state;
    const char* const* rows;
    uint32_t outline, fill, highlight;
};

// Transparent cells expect the frame's fill colour, so a stray pixel fails just as a missing one
// does. For state 0, '+' gives 0x9999cc.
uint32_t expected_colour(char cell, const pointer_case& c) {
    return cell == '#' ? c.outline : cell == 'o' ? c.fill : cell == '+' ? c.highlight : untouched;
}

TEST(MenuPointer, EachStateDrawsItsPictureWithTheHotSpotAtTheTopLeft) {
    const pointer_case cases[] = {
        {0, arrow_rows, 0x111122, 0x5555bb, 0x9999cc},
        {1, pair_rows, 0x111144, 0x8888ee, 0xeeeeff},
        {2, large_arrow_rows, 0x111144, 0x8888ee, 0xeeeeff},
        {3, small_pair_rows, 0x111144, 0x8888ee, 0xeeeeff},
    };
    for (const pointer_case& c : cases) {
        menu_fixture::set_up_menu();
        pointer_state = c.state;
        draw_pointer(300, 200);
        for (int32_t r = 0; r < 3; ++r) {
            for (int32_t col = 0; col < 16; ++col) {
                EXPECT_EQ(at(300 + col, 200 + r), expected_colour(c.rows[r][col], c))
                    << "state " << c.state << " row " << r << " column " << col;
            }
        }
        // The pixels just left of and above the hot spot catch a picture drawn one column or row
        // too early.
        EXPECT_EQ(at(299, 200), untouched);
        EXPECT_EQ(at(300, 199), untouched);
    }
}

TEST(MenuPointer, DragMarkerIsTheSmallestPair) {
    menu_fixture::set_up_menu();
    draw_drag_marker(300, 200);
    const std::string row_3 = ".......##.......";
    const std::string row_5 = ".....#oooo#.....";
    for (int32_t col = 0; col < 16; ++col) {
        EXPECT_EQ(at(300 + col, 203), row_3[col] == '#' ? 0x111144u : untouched) << col;
        EXPECT_EQ(at(300 + col, 205), row_5[col] == '#' ? 0x111144u : row_5[col] == 'o' ? 0x8888eeu : untouched) << col;
    }
    // The outline widens by one column here: in row 5 it begins at column 5, in row 6 at column 4.
    EXPECT_EQ(at(303, 206), untouched);
    EXPECT_EQ(at(304, 206), 0x111144u);
}

struct edge_case {
    const char* name;
    int32_t x, y;
    int32_t written_x, written_y;  // a pixel of the outline that must be drawn
    int32_t skipped_x, skipped_y;  // a pixel of the outline on row or column 0 that must not be
};

// The pixels on column or row 0 are inside the frame, yet the drawing leaves them out. Each row
// pairs such a pixel with one that must still appear.
TEST(MenuPointer, FirstColumnOrRowIsDroppedAtColumnOrRowZero) {
    const edge_case cases[] = {
        {"column 0", 0, 100, 1, 100, 0, 100},
        {"row 0", 100, 0, 100, 1, 101, 0},
        {"corner", 0, 0, 1, 1, 0, 1},
    };
    for (const edge_case& c : cases) {
        menu_fixture::set_up_menu();
        // The arrow has opaque cells along its first row and first column, so a dropped pixel can
        // be told from a transparent one.
        pointer_state = 0;
        draw_pointer(c.x, c.y);
        // Checks for any change instead of one colour, because in the corner case (1, 1) is a '+'
        // cell and not outline.
        EXPECT_NE(at(c.written_x, c.written_y), untouched) << c.name;
        EXPECT_EQ(at(c.skipped_x, c.skipped_y), untouched) << c.name;
    }
}

TEST(MenuPointer, PicturesAtTheRightAndBottomEdgesStayInTheFrame) {
    menu_fixture::set_up_menu();
    pointer_state = 2;
    // Five columns (795 to 799) and ten rows (590 to 599) of the picture fit. Rows follow each
    // other in memory, so a column past 799 would show up at the left of the next row.
    draw_pointer(795, 590);
    EXPECT_EQ(at(799, 590), 0x111144u);
    EXPECT_EQ(at(0, 591), untouched);  // where column 800 of row 590 would land
    EXPECT_EQ(at(795, 599), 0x111144u);
    EXPECT_EQ(at(799, 599), 0x8888eeu);
}

// Which button boxes a selection state lights, and in which colour.
struct highlight_case {
    const char* name;
    int32_t section, tune, sound_off;
    int32_t section_button;  // 0 when none
    int32_t mute_lit;
};

// Sections 1 to 10 light the button of the same number, sections 11 to 13 light buttons 19 to 21.
// The tune's button is lit in the muted rows too.
TEST(MenuHighlights, MarkTheChosenSectionTuneAndTheMutedState) {
    const highlight_case cases[] = {
        {"section 1, tune 1", 1, 1, 0, 1, 0},   {"section 7, tune 3", 7, 3, 0, 7, 0},
        {"section 10, muted", 10, 4, 1, 10, 1}, {"section 11", 11, 2, 0, 19, 0},
        {"section 12", 12, 2, 0, 20, 0},        {"section 13", 13, 2, 1, 21, 1},
    };
    for (const highlight_case& c : cases) {
        menu_fixture::set_up_menu();
        current_section = c.section;
        current_tune = c.tune;
        sound_off = c.sound_off;
        draw_selection_highlights();
        // Goes through all buttons, so a box lit by mistake fails as well as a missing one. The
        // section, mute and tune buttons of a row are different ones, so no later condition
        // overwrites an earlier colour.
        for (int32_t i = 1; i <= button_count; ++i) {
            const menu_button& b = menu_buttons[i];
            uint32_t expected = untouched;
            if (i == c.section_button) {
                // Sections 11 to 13 use a brighter red than the ten in the columns. Over the fill
                // (64, 96, 128) the darker box gives (85, 74, 93): for red, (120 * 100 + 64 * 156)
                // / 256 = 85, rounded down.
                expected = i <= 10 ? blended(untouched, 100, 120, 40, 40) : blended(untouched, 100, 190, 60, 60);
            }
            if (i == 11 && c.mute_lit == 1) expected = blended(untouched, 100, 190, 60, 60);
            if (i == 14 + c.tune) expected = blended(untouched, 100, 170, 60, 60);
            EXPECT_EQ(at(b.x, b.y), expected) << c.name << ", button " << i;
            // The far corner lies at x + w and y + h, which still belong to the box; it covers w +
            // 1 by h + 1 pixels.
            EXPECT_EQ(at(b.x + b.w, b.y + b.h), expected) << c.name << ", button " << i;
        }
    }
}

}  // namespace
