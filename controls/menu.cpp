// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse menu: hit regions, glows, scrolling, clicks, the pointer and selection marks.
#include "controls/menu.h"

#include <cmath>

#include "controls/pointers.h"
#include "gfx/boxes.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "reader/page.h"
#include "reader/scroll.h"

menu_button menu_buttons[button_count + 1] = {};  // built at start-up; glow and hover change every frame
int32_t pointer_x = 0, pointer_y = 0;             // the mouse, or the held start of a drag scroll
int32_t pointer_state = pointer_over_page;        // recomputed every frame by update_mouse_menu
int32_t thumb_glow = 0;                           // +10 a frame over the thumb, -5 a frame always
int32_t thumb_dragging = 0;                       // set by a press in the thumb zone, cleared on release
int32_t click_cooldown = 0;                       // set to 15 by tune and mute clicks, -1 a frame
int32_t wheel_seen = 0;                           // taken from the window kit when the window opens
int32_t quit_requested = 0;                       // set by the quit button, read by the reader loop

constexpr int32_t full_glow = 125;
constexpr int32_t click_pause = 15;            // frames between two tune or mute clicks of a held button
constexpr double drag_pixels_per_line = 50.0;  // drag scrolling moves a line a frame per 50 pixels
constexpr int32_t wheel_lines = 3;             // lines per wheel notch

void build_menu_buttons() {
    for (int32_t i = 1; i <= button_count; ++i) {
        const screen_button& b = screen_buttons[i];
        menu_buttons[i] = {b.region.x, b.region.y, b.region.w, b.region.h, b.red, b.green, b.blue, full_glow, 0};
    }
}

void reset_menu() {
    pointer_x = 0;
    pointer_y = 0;
    pointer_state = pointer_over_page;
    thumb_glow = 0;
    thumb_dragging = 0;
    click_cooldown = 0;
    wheel_seen = 0;
    quit_requested = 0;
}

void remember_wheel() { wheel_seen = window_wheel(); }

void draw_pointer(int32_t x, int32_t y) {
    const int32_t pictures[4] = {small_arrow, large_arrows, large_arrow, smaller_arrows};  // by pointer state
    draw_pointer_picture(pictures[pointer_state], x, y);
}

void draw_drag_marker(int32_t x, int32_t y) { draw_pointer_picture(smallest_arrows, x, y); }

static void blend_over_button(int32_t i, int32_t opacity, int32_t red, int32_t green, int32_t blue) {
    const menu_button& b = menu_buttons[i];
    blend_box(b.x, b.y, b.w, b.h, opacity, red, green, blue);
}

// The chosen section's button is marked in one colour in the columns and another on the small
// buttons (the hidden one, help, rules), all of them, so every section shows which it is.
void draw_selection_highlights() {
    const int32_t chosen = section_places[current_section];
    const bool in_columns = chosen >= 1 && chosen <= column_section_buttons;
    if (in_columns) blend_over_button(chosen, 100, 120, 40, 40);
    if (sound_off == 1) blend_over_button(mute_button, 100, 190, 60, 60);
    if (chosen != 0 && !in_columns) blend_over_button(chosen, 100, 190, 60, 60);
    for (int32_t t = 1; t <= tune_count; ++t) {
        if (current_tune == t) blend_over_button(first_tune_button - 1 + t, 100, 170, 60, 60);
    }
}

static bool hovered(int32_t i) { return menu_buttons[i].hover != 0; }

// Hover, fading and rising glows and their boxes, then drag scrolling inside the page box.
static void update_buttons_and_drag(int32_t mouse_x, int32_t mouse_y, bool down) {
    thumb_glow = thumb_glow > 5 ? thumb_glow - 5 : 0;
    for (int32_t i = 1; i <= button_count; ++i) {
        menu_button& b = menu_buttons[i];
        b.hover = 0;
        b.glow = b.glow > 2 ? b.glow - 2 : 0;
        if (holds({b.x, b.y, b.w, b.h}, pointer_x, pointer_y)) {
            b.hover = 1;
            b.glow = b.glow + 15 < full_glow ? b.glow + 15 : full_glow;
            pointer_state = pointer_over_control;
        }
    }
    for (int32_t i = 1; i <= button_count; ++i) {
        const menu_button& b = menu_buttons[i];
        if (b.glow > 0) blend_box(b.x, b.y, b.w, b.h, b.glow, b.red, b.green, b.blue);
    }
    if (page_scrolls() && transition_phase == transition_idle && holds(page_box, pointer_x, pointer_y)) {
        pointer_state = pointer_over_page;
    }
    if (pointer_state == pointer_over_page && down) {
        pointer_state = pointer_dragging_page;
        draw_drag_marker(mouse_x, mouse_y);
        scroll_lines_resting(-static_cast<int32_t>(std::lrint((pointer_y - mouse_y) / drag_pixels_per_line)));
    }
}

// The thumb zone lights the menu's thumb layer; a press there drags the thumb until release.
static void update_thumb(bool down) {
    const bool in_zone = page_scrolls() && transition_phase == transition_idle && thumb_zone_left < pointer_x &&
                         pointer_x < thumb_zone_right && thumb_zone_top < pointer_y && pointer_y < thumb_zone_bottom;
    if (!in_zone && thumb_dragging == 0) return;
    thumb_glow = thumb_glow + 10 < full_glow ? thumb_glow + 10 : full_glow;
    pointer_state = pointer_over_control;
    if (down) {
        thumb_dragging = 1;
        scroll_to_line(thumb_line_at(pointer_y));
    }
}

// Only hovered buttons act; the transition guard and the cooldown keep a held button calm.
static void act_on_clicks() {
    for (int32_t s = 1; s <= section_count; ++s) {
        if (hovered(section_places[s]) && s != current_section && transition_phase == transition_idle) {
            begin_page_transition(s);
        }
    }
    if (hovered(mute_button) && click_cooldown <= 0) {
        switch_sound();
        click_cooldown = click_pause;
    }
    if (hovered(quit_button)) quit_requested = 1;
    for (int32_t t = 1; t <= tune_count; ++t) {
        if (hovered(first_tune_button - 1 + t) && t != current_tune && click_cooldown <= 0) {
            choose_tune(t);
            click_cooldown = click_pause;
        }
    }
}

// Notches turned on a short page are dropped, not kept for a later long page, so choosing
// one never makes it jump.
static void apply_wheel() {
    const int32_t count = window_wheel();
    if (count == wheel_seen) return;
    if (page_scrolls()) scroll_lines(-wheel_lines * (count - wheel_seen));
    wheel_seen = count;
}

void update_mouse_menu() {
    const int32_t mouse_x = window_mouse_x();
    const int32_t mouse_y = window_mouse_y();
    const bool down = window_left_button() != 0;
    // While drag scrolling the menu keeps working with the point where the drag began.
    if (!(pointer_state == pointer_dragging_page && down)) {
        pointer_x = mouse_x;
        pointer_y = mouse_y;
    }
    pointer_state = pointer_normal;
    if (thumb_dragging == 0) update_buttons_and_drag(mouse_x, mouse_y, down);
    if (!down) thumb_dragging = 0;
    update_thumb(down);
    if (down && hovered(arrow_down_button)) scroll_step_down();
    if (down && hovered(arrow_up_button)) scroll_step_up();
    draw_thumb_box(thumb_glow, 200, 100, 100);  // over the scrolling's thumb, brighter while the pointer is on it
    draw_pointer(pointer_x, pointer_y);
    if (down) act_on_clicks();
    if (click_cooldown > 0) --click_cooldown;
    apply_wheel();
    hold_short_page_at_top();
}
