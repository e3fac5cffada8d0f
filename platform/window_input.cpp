// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse, the wheel and the typed text as a window kit notes them from its events, kept
// for the program's queries in platform.h.
#include "platform/window_input.h"

#include <string>
#include <utility>

#include "platform/platform.h"

static std::string typed_text;        // text input since window_typed_text last read it
static std::string typed_handed_out;  // what window_typed_text last returned
static int32_t wheel_step = 1;        // counter change per wheel notch
static int32_t wheel_counter = 0;     // +step per notch away from the user, -step towards
static int32_t mouse_x = 0;           // last mouse position in frame pixels, 0..799
static int32_t mouse_y = 0;           // 0..599
static int32_t left_button = 0;       // 1 from a left-button press until its release

void note_typed_text(const char* text) { typed_text += text; }

void note_mouse_position(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
}

void note_left_button(bool down) { left_button = down ? 1 : 0; }

void note_wheel_notch(int32_t direction) { wheel_counter += direction * wheel_step; }

const char* window_typed_text() {
    typed_handed_out = std::move(typed_text);
    typed_text.clear();
    return typed_handed_out.c_str();
}

void window_set_wheel(int32_t step, int32_t counter) {
    wheel_step = step;
    wheel_counter = counter;
}

int32_t window_wheel() { return wheel_counter; }
int32_t window_mouse_x() { return mouse_x; }
int32_t window_mouse_y() { return mouse_y; }
int32_t window_left_button() { return left_button; }
