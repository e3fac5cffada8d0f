// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse menu driven frame by frame on the scripted platform: the mouse as a test sets it,
// pages of a chosen length and the expected result of a translucent box.
#pragma once
#include <cstdint>

#include "controls/menu.h"
#include "controls/pointers.h"
#include "frame_probe.h"
#include "gfx/frame_buffer.h"
#include "music/tunes.h"
#include "reader/page.h"
#include "scripted_platform.h"

namespace menu_fixture {

constexpr uint32_t untouched = 0x406080;

using frame_probe::at;

inline void clear_frame() { frame_probe::fill_frame(untouched); }

// The menu as the reader starts it, so every case of a table begins alike.
inline void set_up_menu() {
    reset_scripted_platform();
    build_pointer_images();
    build_menu_buttons();
    assign_section_names();  // which section each section button chooses
    clear_frame();
    reset_page();
    reset_menu();
    reset_tunes();
}

// The mouse for the next frame; wheel is the kit's counter, in notches.
inline void mouse(int32_t x, int32_t y, int32_t button, int32_t wheel = 0) {
    scripted_input input;
    input.mouse_x = x;
    input.mouse_y = y;
    input.left_button = button;
    input.wheel = wheel;
    apply_input(input);
}

// One menu frame with the mouse at (x, y).
inline void menu_frame(int32_t x, int32_t y, int32_t button, int32_t wheel = 0) {
    mouse(x, y, button, wheel);
    update_mouse_menu();
}

inline int32_t middle_x(int32_t i) { return menu_buttons[i].x + menu_buttons[i].w / 2; }
inline int32_t middle_y(int32_t i) { return menu_buttons[i].y + menu_buttons[i].h / 2; }

// A page of end_line lines, shown from line top with no transition running.
inline void page_of(int32_t end_line, int32_t top) {
    page_end_line = end_line;
    top_line = top;
    scroll_offset = 0;
    transition_phase = 0;
}

// A pixel after a box of colour (r, g, b) and opacity a out of 256 was laid over it.
inline uint32_t blended(uint32_t pixel, int32_t a, int32_t r, int32_t g, int32_t b) {
    const auto mix = [a](uint32_t old, int32_t box) {
        return (static_cast<uint32_t>(box * a) + old * static_cast<uint32_t>(256 - a)) / 256;
    };
    return mix(pixel >> 16 & 0xff, r) << 16 | mix(pixel >> 8 & 0xff, g) << 8 | mix(pixel & 0xff, b);
}

}  // namespace menu_fixture
