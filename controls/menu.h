// The mouse menu: hit regions over the painted buttons, glows, pointer and highlights.
#pragma once
#include <cstdint>

struct menu_button {
    int32_t x, y, w, h;             // region covers x..x+w, y..y+h
    int32_t red, green, blue;       // glow colour
    int32_t glow;                   // glow opacity 0..125
    int32_t hover;                  // 1 while the menu position is inside
};

constexpr int32_t button_count = 21;

extern menu_button menu_buttons[button_count + 1];  // entries 1..21
extern uint8_t pointer_images[5][256];              // pictures A..E, 16 x 16 values 0..3
extern int32_t pointer_x, pointer_y;                // position the menu works with
extern int32_t pointer_state;       // 0 normal, 1 over a scrollable page, 2 over a control, 3 drag scrolling
extern int32_t thumb_glow;          // 0..125, the menu's layer of the scroll thumb
extern int32_t thumb_dragging;      // 1 while the thumb is dragged
extern int32_t click_cooldown;      // 0..15 frames before tune and mute clicks act again
extern int32_t wheel_seen;          // wheel count last acted on

void build_pointer_images();
void build_menu_buttons();
void update_mouse_menu();
void draw_pointer(int32_t x, int32_t y);
void draw_drag_marker(int32_t x, int32_t y);
void draw_selection_highlights();
