// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse, the wheel and the typed text as a window kit notes them from its events, kept
// for the program's queries in platform.h.
#include "platform/window_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/platform.h"

static std::string typed_text;        // text input since window_typed_text last read it
static std::string typed_handed_out;  // what window_typed_text last returned
static int32_t wheel_step = 1;        // counter change per wheel notch
static int32_t wheel_counter = 0;     // +step per notch away from the user, -step towards
static double wheel_rest = 0.0;       // a turn short of a notch not yet counted, -1 < rest < 1
static int32_t mouse_x = 0;           // last mouse position in frame pixels, 0..799
static int32_t mouse_y = 0;           // 0..599
static int32_t left_button = 0;       // 1 from a left-button press until its release

constexpr double max_wheel_turn = 1000.0;  // notches one event may bring, so no sum overflows

void note_typed_text(const char* text) { typed_text += text; }

void note_mouse_position(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
}

void note_left_button(bool down) { left_button = down ? 1 : 0; }

// A turn the other way starts afresh, so the rest of a touchpad's glide never swallows a
// mouse's notch back. Ten tenths add up to a hair under one in doubles, so a hair counts.
void note_wheel_motion(double notches) {
    if (!std::isfinite(notches) || notches == 0.0) return;
    notches = std::clamp(notches, -max_wheel_turn, max_wheel_turn);
    if ((notches > 0.0) != (wheel_rest > 0.0)) wheel_rest = 0.0;
    wheel_rest += notches;
    const double whole = std::trunc(wheel_rest + std::copysign(1e-9, wheel_rest));
    wheel_counter += static_cast<int32_t>(whole) * wheel_step;
    wheel_rest -= whole;
}

const char* window_typed_text() {
    typed_handed_out = std::move(typed_text);
    typed_text.clear();
    return typed_handed_out.c_str();
}

void window_set_wheel(int32_t step, int32_t counter) {
    wheel_step = step;
    wheel_counter = counter;
    wheel_rest = 0.0;
}

int32_t window_wheel() { return wheel_counter; }
int32_t window_mouse_x() { return mouse_x; }
int32_t window_mouse_y() { return mouse_y; }
int32_t window_left_button() { return left_button; }
