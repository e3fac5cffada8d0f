// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse menu: hit regions over the painted buttons, glows, pointer and highlights.
#pragma once
#include <cstdint>

#include "gfx/screen_layout.h"

struct menu_button {
    int32_t x, y, w, h;        // region covers x..x+w, y..y+h
    int32_t red, green, blue;  // glow colour
    int32_t glow;              // glow opacity 0..125
    int32_t hover;             // 1 while the menu position is inside
};

// What the pointer is over; each state has its own pointer picture.
constexpr int32_t pointer_normal = 0;
constexpr int32_t pointer_over_page = 1;     // a page that can scroll, no transition running
constexpr int32_t pointer_over_control = 2;  // a button or the scroll thumb
constexpr int32_t pointer_dragging_page = 3;

extern menu_button menu_buttons[button_count + 1];  // entries 1..21, from the screen layout
extern int32_t pointer_x, pointer_y;                // position the menu works with
extern int32_t pointer_state;                       // one of the pointer_ states above
extern int32_t thumb_glow;                          // 0..125, the menu's layer of the scroll thumb
extern int32_t thumb_dragging;                      // 1 while the thumb is dragged
extern int32_t click_cooldown;                      // 0..15 frames before tune and mute clicks act again
extern int32_t wheel_seen;                          // wheel count last acted on
extern int32_t quit_requested;                      // 1 once the quit button was clicked; ends the reader loop

void build_menu_buttons();  // every glow at full strength, as the reader starts
void reset_menu();          // pointer, thumb, cooldown, wheel and quit as before the reader
void remember_wheel();      // the wheel count as the window kit gives it now
void update_mouse_menu();
void draw_pointer(int32_t x, int32_t y);
void draw_drag_marker(int32_t x, int32_t y);
void draw_selection_highlights();
