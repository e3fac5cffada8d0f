// SPDX-License-Identifier: GPL-2.0-or-later
// Where everything sits on the reader screen: the page box, the scroll bar, the buttons and
// their hit regions, the panel's text cells and the ticker's window. The program draws and
// hit-tests with these numbers, the background painter paints the picture under them and the
// tests check the one against the other, so a place is written down here and nowhere else.
#pragma once
#include <cstdint>
#include <string_view>

// A rectangle covering columns x..x+w and rows y..y+h, both ends included; w and h are also
// the width and height arguments of a translucent box laid over it.
struct screen_rect {
    int32_t x, y, w, h;
};

constexpr int32_t right_of(screen_rect r) { return r.x + r.w; }
constexpr int32_t bottom_of(screen_rect r) { return r.y + r.h; }
constexpr bool holds(screen_rect r, int32_t x, int32_t y) {
    return r.x <= x && x <= right_of(r) && r.y <= y && y <= bottom_of(r);
}

// The page: text starts 5 pixels inside the box, so 80 cells of 9 pixels end at 748 inside
// its right edge 752; lines are 12 pixels apart and 33 of them count as one screenful.
constexpr screen_rect page_box = {24, 169, 728, 386};
constexpr int32_t page_text_left = page_box.x + 5;
constexpr int32_t line_pitch = 12;
constexpr int32_t screenful_lines = 33;

// The scroll bar: the thumb runs in its trough from y 126 (the first line) down 394 rows (the
// page box height + 8) to the last screenful. The zone that lights and grabs it is open on all
// four sides: 765 < x < 778, 126 < y < 542.
constexpr screen_rect scroll_trough = {765, 126, 13, 424};
constexpr screen_rect scroll_thumb = {765, 126, 13, 30};  // at the top of its travel
constexpr int32_t thumb_travel = page_box.h + 8;
constexpr int32_t thumb_zone_left = 765, thumb_zone_right = 778, thumb_zone_top = 126, thumb_zone_bottom = 542;

// The status panel: the title bar, and the blue panel whose rows hold the lines below.
constexpr screen_rect title_bar = {282, 40, 220, 15};
constexpr screen_rect status_panel = {266, 61, 245, 89};
constexpr int32_t panel_cells = (status_panel.w + 1) / 9;  // whole 9-pixel cells of a panel line: 27
constexpr int32_t panel_viewing_row = 61, panel_section_row = 74, panel_module_row = 87, panel_title_row = 101,
                  panel_composer_label_row = 114, panel_composer_row = 127, panel_time_row = 141;

// The ticker: glyph cells drawn with their top row at 569 through a window clipped to columns
// 24..753 (and to no rows that matter), over the black strip painted under it.
constexpr screen_rect ticker_strip = {24, 569, 729, 11};
constexpr screen_rect ticker_clip = {24, 0, 729, 600};
constexpr int32_t ticker_text_row = 569;

// What a menu button does when it is clicked.
enum button_role : int32_t { role_section, role_mute, role_quit, role_arrow_up, role_arrow_down, role_tune };

// One button: its number in the menu (1..21), its region, its glow colour, what it does and,
// for a tune button, which tune. The name is how the background layout and the issue's
// catalogue refer to it: which section a section button chooses is the catalogue's to say.
struct screen_button {
    int32_t number;
    std::string_view name;
    screen_rect region;
    int32_t red, green, blue;
    button_role role;
    int32_t target;
};

constexpr int32_t button_count = 21;

// Each region lies exactly on a button painted in the background picture, except 19, the
// hidden one-pixel button of section 11 near the top edge.
constexpr screen_button screen_buttons[button_count + 1] = {
    {0, "", {0, 0, 0, 0}, 0, 0, 0, role_section, 0},
    {1, "section_1", {72, 58, 169, 17}, 140, 140, 255, role_section, 0},
    {2, "section_2", {72, 77, 169, 17}, 140, 140, 255, role_section, 0},
    {3, "section_3", {72, 97, 169, 17}, 140, 140, 255, role_section, 0},
    {4, "section_4", {72, 116, 169, 17}, 140, 140, 255, role_section, 0},
    {5, "section_5", {72, 136, 169, 17}, 140, 140, 255, role_section, 0},
    {6, "section_6", {539, 58, 169, 17}, 140, 140, 255, role_section, 0},
    {7, "section_7", {539, 77, 169, 17}, 140, 140, 255, role_section, 0},
    {8, "section_8", {539, 96, 169, 17}, 140, 140, 255, role_section, 0},
    {9, "section_9", {539, 115, 169, 17}, 140, 140, 255, role_section, 0},
    {10, "section_10", {539, 135, 169, 17}, 140, 140, 255, role_section, 0},
    {11, "mute", {730, 61, 21, 14}, 255, 100, 70, role_mute, 0},
    {12, "quit", {28, 60, 21, 14}, 255, 100, 70, role_quit, 0},
    {13, "arrow_up", {764, 107, 16, 15}, 140, 140, 255, role_arrow_up, 0},
    {14, "arrow_down", {764, 554, 16, 15}, 140, 140, 255, role_arrow_down, 0},
    {15, "tune_1", {339, 17, 21, 15}, 200, 200, 255, role_tune, 1},
    {16, "tune_2", {364, 17, 21, 15}, 200, 200, 255, role_tune, 2},
    {17, "tune_3", {389, 17, 21, 15}, 200, 200, 255, role_tune, 3},
    {18, "tune_4", {414, 17, 21, 15}, 200, 200, 255, role_tune, 4},
    {19, "section_11", {351, 1, 0, 0}, 0, 0, 0, role_section, 0},
    {20, "help", {695, 45, 28, 11}, 140, 140, 255, role_section, 0},
    {21, "rules", {57, 45, 34, 11}, 140, 140, 255, role_section, 0},
};

// Buttons with a meaning of their own, and the first of the four tune buttons. Section buttons
// 1..10 stand in the two columns; the hidden one and help and rules are small.
constexpr int32_t column_section_buttons = 10;
constexpr int32_t mute_button = 11;
constexpr int32_t quit_button = 12;
constexpr int32_t arrow_up_button = 13;
constexpr int32_t arrow_down_button = 14;
constexpr int32_t first_tune_button = 15;
constexpr int32_t hidden_section_button = 19;
constexpr int32_t help_button = 20;  // F1 goes to the section the catalogue places here

// The other areas the background layout paints under the program's drawing, by name.
struct screen_area {
    std::string_view name;
    screen_rect rect;
};
constexpr screen_area screen_areas[] = {
    {"page_box", page_box},         {"ticker_strip", ticker_strip},   {"title_bar", title_bar},
    {"status_panel", status_panel}, {"scroll_trough", scroll_trough},
};
