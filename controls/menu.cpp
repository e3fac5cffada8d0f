// The mouse menu: hit regions, glows, scrolling, clicks, pointer pictures and selection marks.
#include "controls/menu.h"

#include <cmath>

#include "frame/lifecycle.h"
#include "frame/tunes.h"
#include "gfx/boxes.h"
#include "gfx/frame_buffer.h"
#include "platform/platform.h"
#include "reader/page.h"
#include "reader/scroll.h"

menu_button menu_buttons[button_count + 1] = {};  // built at start-up; glow and hover change every frame
uint8_t pointer_images[5][256] = {};               // built at start-up, read-only afterwards
int32_t pointer_x = 0, pointer_y = 0;               // the mouse, or the held start of a drag scroll
int32_t pointer_state = 1;                          // recomputed every frame by update_mouse_menu
int32_t thumb_glow = 0;                             // +10 a frame over the thumb, -5 a frame always
int32_t thumb_dragging = 0;                         // set by a press in the thumb zone, cleared on release
int32_t click_cooldown = 0;                         // set to 15 by tune and mute clicks, -1 a frame
int32_t wheel_seen = 0;                             // taken from the window kit when the window opens

// Button numbers with a meaning of their own.
constexpr int32_t mute_button = 11;
constexpr int32_t quit_button = 12;
constexpr int32_t arrow_up_button = 13;
constexpr int32_t arrow_down_button = 14;
constexpr int32_t first_tune_button = 15;  // 15..18 for tunes 1..4

// The scroll track: the thumb runs from y 126 down 394 pixels (the page box height + 8).
constexpr int32_t thumb_x = 765;
constexpr int32_t thumb_top = 126;
constexpr double thumb_travel = 394.0;

// Region and glow colour of every button; each lies exactly on a button painted in the
// background picture, except 19, the hidden one-pixel button of section 11.
struct button_row {
    int32_t x, y, w, h, red, green, blue;
};
constexpr button_row button_table[button_count + 1] = {
    {0, 0, 0, 0, 0, 0, 0},
    {72, 58, 169, 17, 140, 140, 255},  {72, 77, 169, 17, 140, 140, 255},  {72, 97, 169, 17, 140, 140, 255},
    {72, 116, 169, 17, 140, 140, 255}, {72, 136, 169, 17, 140, 140, 255}, {539, 58, 169, 17, 140, 140, 255},
    {539, 77, 169, 17, 140, 140, 255}, {539, 96, 169, 17, 140, 140, 255}, {539, 115, 169, 17, 140, 140, 255},
    {539, 135, 169, 17, 140, 140, 255}, {730, 61, 21, 14, 255, 100, 70},  {28, 60, 21, 14, 255, 100, 70},
    {764, 107, 16, 15, 140, 140, 255}, {764, 554, 16, 15, 140, 140, 255}, {339, 17, 21, 15, 200, 200, 255},
    {364, 17, 21, 15, 200, 200, 255},  {389, 17, 21, 15, 200, 200, 255},  {414, 17, 21, 15, 200, 200, 255},
    {351, 1, 0, 0, 0, 0, 0},           {695, 45, 28, 11, 140, 140, 255},  {57, 45, 34, 11, 140, 140, 255},
};

// The section each section button chooses, in the order the clicks are tested.
struct section_choice {
    int32_t button, section;
};
constexpr section_choice section_buttons[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {19, 11}, {20, 12}, {21, 13},
};

// Pictures A..E, 16 rows of 16: '.' transparent, '#' outline, 'o' fill, '+' highlight.
constexpr const char* pointer_art[5][16] = {
    {"###########.....", "#++++++++#......", "#ooooooo#.......", "#oooooo#........", "#oooooo+#.......",
     "#ooooooo+#......", "#oooooooo+#.....", "#oo#oooooo+#....", "#o#.#oooooo+#...", "##...#oooooo+#..",
     "#.....#oooooo+#.", ".......#oooooo+#", "........#ooooo#.", ".........#ooo#..", "..........#o#...",
     "...........#...."},
    {"#############...", "#++++++++++#....", "#ooooooooo#.....", "#oooooooo#......", "#oooooooo+#.....",
     "#ooooooooo+#....", "#oooooooooo+#...", "#ooooooooooo+#..", "#oooooooooooo+#.", "#oo#oooooooooo+#",
     "#o#.#ooooooooo#.", "##...#ooooooo#..", "#.....#ooooo#...", ".......#ooo#....", "........#o#.....",
     ".........#......"},
    {"......#..#......", ".....##..##.....", "....#o#..#o#....", "...#oo#..#oo#...", "..#ooo#..#ooo#..",
     ".#oooo#..#oooo#.", "#######..#######", "................", "................", "#######..#######",
     ".#oooo#..#oooo#.", "..#ooo#..#ooo#..", "...#oo#..#oo#...", "....#o#..#o#....", ".....##..##.....",
     "......#..#......"},
    {"................", "................", "......#..#......", ".....##..##.....", "....#o#..#o#....",
     "...#oo#..#oo#...", "..#####..#####..", "................", "................", "..#####..#####..",
     "...#oo#..#oo#...", "....#o#..#o#....", ".....##..##.....", "......#..#......", "................",
     "................"},
    {"................", "................", "................", ".......##.......", "......#oo#......",
     ".....#oooo#.....", "....########....", "................", "................", "....########....",
     ".....#oooo#.....", "......#oo#......", ".......##.......", "................", "................",
     "................"},
};

// Colours of values 1..3 (outline, fill, highlight): picture A has its own, B..E share one set.
constexpr uint32_t small_arrow_colours[4] = {0, 0x111122, 0x5555bb, 0x9999cc};
constexpr uint32_t pointer_colours[4] = {0, 0x111144, 0x8888ee, 0xeeeeff};

constexpr int32_t picture_a = 0, picture_b = 1, picture_c = 2, picture_d = 3, picture_e = 4;

void build_pointer_images() {
    for (int32_t p = 0; p < 5; ++p) {
        for (int32_t r = 0; r < 16; ++r) {
            for (int32_t c = 0; c < 16; ++c) {
                const char cell = pointer_art[p][r][c];
                const uint8_t value = cell == '#' ? 1 : cell == 'o' ? 2 : cell == '+' ? 3 : 0;
                pointer_images[p][r * 16 + c] = value;
            }
        }
    }
}

void build_menu_buttons() {
    for (int32_t i = 1; i <= button_count; ++i) {
        const button_row& row = button_table[i];
        menu_buttons[i] = {row.x, row.y, row.w, row.h, row.red, row.green, row.blue, 125, 0};
    }
}

// Row 0 and column 0 are skipped like the frame's edge: the hot spot sits on the top-left pixel.
static void draw_picture(int32_t picture, int32_t x, int32_t y) {
    const uint32_t* colours = picture == picture_a ? small_arrow_colours : pointer_colours;
    for (int32_t r = 0; r < 16; ++r) {
        const int32_t row = y + r;
        if (row < 1 || row > frame_height - 1) continue;
        for (int32_t c = 0; c < 16; ++c) {
            const int32_t column = x + c;
            const uint8_t value = pointer_images[picture][r * 16 + c];
            if (value == 0 || column < 1 || column > frame_width - 1) continue;
            frame_buffer[row * frame_width + column] = colours[value];
        }
    }
}

void draw_pointer(int32_t x, int32_t y) {
    const int32_t pictures[4] = {picture_a, picture_c, picture_b, picture_d};
    draw_picture(pictures[pointer_state], x, y);
}

void draw_drag_marker(int32_t x, int32_t y) { draw_picture(picture_e, x, y); }

static void blend_over_button(int32_t i, int32_t opacity, int32_t red, int32_t green, int32_t blue) {
    const menu_button& b = menu_buttons[i];
    blend_box(b.x, b.y, b.w, b.h, opacity, red, green, blue);
}

void draw_selection_highlights() {
    for (int32_t i = 1; i <= 10; ++i) {
        if (current_section == i) blend_over_button(i, 100, 120, 40, 40);
    }
    if (sound_off == 1) blend_over_button(mute_button, 100, 190, 60, 60);
    // Sections 11..13 have buttons 19..21; all three get the same box, so every section shows.
    if (current_section >= 11 && current_section <= 13) blend_over_button(current_section + 8, 100, 190, 60, 60);
    for (int32_t t = 1; t <= tune_count; ++t) {
        if (current_tune == t) blend_over_button(first_tune_button - 1 + t, 100, 170, 60, 60);
    }
}

static bool page_scrolls() { return page_end_line > screenful_lines; }

static int32_t last_top_line() { return page_end_line - screenful_lines; }

// Keeps top_line within 0 .. last_top_line; the offset rests at 0 when a limit is met.
static void clamp_top_line_resting() {
    if (top_line < 0) {
        top_line = 0;
        scroll_offset = 0;
    }
    if (top_line > last_top_line()) {
        top_line = last_top_line();
        scroll_offset = 0;
    }
}

static void clamp_top_line() {
    if (top_line > last_top_line()) top_line = last_top_line();
    if (top_line < 0) top_line = 0;
}

// Hover, fading and rising glows and their boxes, then drag scrolling inside the page box.
static void update_buttons_and_drag(int32_t mouse_x, int32_t mouse_y, bool down) {
    thumb_glow = thumb_glow > 5 ? thumb_glow - 5 : 0;
    for (int32_t i = 1; i <= button_count; ++i) {
        menu_button& b = menu_buttons[i];
        b.hover = 0;
        b.glow = b.glow > 2 ? b.glow - 2 : 0;
        if (b.x <= pointer_x && pointer_x <= b.x + b.w && b.y <= pointer_y && pointer_y <= b.y + b.h) {
            b.hover = 1;
            b.glow = b.glow + 15 < 125 ? b.glow + 15 : 125;
            pointer_state = 2;
        }
    }
    for (int32_t i = 1; i <= button_count; ++i) {
        const menu_button& b = menu_buttons[i];
        if (b.glow > 0) blend_box(b.x, b.y, b.w, b.h, b.glow, b.red, b.green, b.blue);
    }
    if (page_scrolls() && transition_phase == 0 && pointer_x >= page_box_left && pointer_x <= page_box_right &&
        pointer_y >= page_box_top && pointer_y <= page_box_bottom) {
        pointer_state = 1;
    }
    if (pointer_state == 1 && down) {
        pointer_state = 3;
        draw_drag_marker(mouse_x, mouse_y);
        // One line a frame for every 50 pixels between the held start and the mouse.
        top_line -= static_cast<int32_t>(std::lrint((pointer_y - mouse_y) / 50.0));
        clamp_top_line_resting();
    }
}

// The thumb zone lights the menu's thumb layer; a press there drags the thumb until release.
static void update_thumb(bool down) {
    const bool in_zone = page_scrolls() && transition_phase == 0 && thumb_x < pointer_x && pointer_x < 778 &&
                         thumb_top < pointer_y && pointer_y < 542;
    if (!in_zone && thumb_dragging == 0) return;
    thumb_glow = thumb_glow + 10 < 125 ? thumb_glow + 10 : 125;
    pointer_state = 2;
    if (down) {
        thumb_dragging = 1;
        scroll_offset = 0;
        const double lines_per_pixel = last_top_line() / thumb_travel;
        top_line = static_cast<int32_t>(std::lrint((pointer_y - thumb_top) * lines_per_pixel));
        clamp_top_line();
    }
}

static void draw_thumb_layer() {
    if (!page_scrolls()) return;
    const int32_t y = thumb_top + static_cast<int32_t>(std::lrint(thumb_travel / last_top_line() * top_line));
    blend_box(thumb_x, y, 13, 30, thumb_glow, 200, 100, 100);
}

// Only hovered buttons act; the transition guard and the cooldown keep a held button calm.
static void act_on_clicks() {
    for (const section_choice& choice : section_buttons) {
        if (menu_buttons[choice.button].hover == 1 && choice.section != current_section && transition_phase == 0) {
            begin_page_transition(choice.section);
        }
    }
    if (menu_buttons[mute_button].hover == 1 && click_cooldown <= 0) {
        if (sound_off == 0) {
            sound_off = 1;
            stop_tune();
        } else {
            sound_off = 0;
            start_tune(current_tune);
        }
        click_cooldown = 15;
    }
    if (menu_buttons[quit_button].hover == 1) quit_requested = 1;
    for (int32_t t = 1; t <= tune_count; ++t) {
        if (menu_buttons[first_tune_button - 1 + t].hover == 1 && t != current_tune && click_cooldown <= 0) {
            current_tune = t;
            click_cooldown = 15;
            sound_off = 0;
            start_tune(current_tune);
        }
    }
}

// Three lines per notch. Notches turned on a short page are dropped, not kept for a later
// long page, so choosing one never makes it jump.
static void apply_wheel() {
    const int32_t count = window_wheel();
    if (count == wheel_seen) return;
    if (page_scrolls()) {
        top_line -= 3 * (count - wheel_seen);
        clamp_top_line();
    }
    wheel_seen = count;
}

void update_mouse_menu() {
    const int32_t mouse_x = window_mouse_x();
    const int32_t mouse_y = window_mouse_y();
    const bool down = window_left_button() != 0;
    if (!(pointer_state == 3 && down)) {
        pointer_x = mouse_x;
        pointer_y = mouse_y;
    }
    pointer_state = 0;
    if (thumb_dragging == 0) update_buttons_and_drag(mouse_x, mouse_y, down);
    if (!down) thumb_dragging = 0;
    update_thumb(down);
    if (down && menu_buttons[arrow_down_button].hover == 1) scroll_step_down();
    if (down && menu_buttons[arrow_up_button].hover == 1) scroll_step_up();
    draw_thumb_layer();
    draw_pointer(pointer_x, pointer_y);
    if (down) act_on_clicks();
    if (click_cooldown > 0) --click_cooldown;
    apply_wheel();
    if (!page_scrolls()) {
        top_line = 0;
        scroll_offset = 0;
    }
}
