// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys, the ticker speed they set, and the scroll thumb.
#include "reader/scroll.h"

#include <algorithm>
#include <cmath>

#include "gfx/boxes.h"
#include "gfx/screen_layout.h"
#include "platform/platform.h"
#include "reader/page.h"

int32_t ticker_speed = -1;             // read by the ticker every frame; only LEFT and RIGHT change it
int32_t speed_key_latch = latch_none;  // lets a held LEFT or RIGHT count once; cleared on release

constexpr int32_t fastest_ticker = 5;

void reset_reader_keys() {
    ticker_speed = -1;
    speed_key_latch = latch_none;
}

// Down now or pressed since the last look; every call is a fresh query and clears the latter.
static bool key_held(int32_t virtual_key) { return get_async_key_state(virtual_key) != 0; }

void handle_reader_keys() {
    // Each test queries its key even when the other half of the condition already fails, so
    // LEFT and RIGHT are asked twice a frame and a tap shorter than a frame is seen only once.
    const bool up = key_held(vk_up);
    if (transition_phase == transition_idle && up) scroll_step_up();
    const bool down = key_held(vk_down);
    if (transition_phase == transition_idle && down) scroll_step_down();
    const bool left_released = !key_held(vk_left);
    if (speed_key_latch == latch_left && left_released) speed_key_latch = latch_none;
    const bool right_released = !key_held(vk_right);
    if (speed_key_latch == latch_right && right_released) speed_key_latch = latch_none;
    const bool left = key_held(vk_left);
    if (left && speed_key_latch != latch_left) {
        ticker_speed = std::max(ticker_speed - 1, -fastest_ticker);
        speed_key_latch = latch_left;
    }
    const bool right = key_held(vk_right);
    if (right && speed_key_latch != latch_right) {
        ticker_speed = std::min(ticker_speed + 1, fastest_ticker);
        speed_key_latch = latch_right;
    }
}

// Halves go to the even neighbour: 394 / 8 = 49.25 at top_line 2 gives 98, not 99.
int32_t scroll_thumb_y() {
    const double ratio = static_cast<double>(thumb_travel) / last_top_line();
    return scroll_thumb.y + static_cast<int32_t>(std::lrint(ratio * top_line));
}

int32_t thumb_line_at(int32_t y) {
    const double lines_per_pixel = last_top_line() / static_cast<double>(thumb_travel);
    return static_cast<int32_t>(std::lrint((y - scroll_thumb.y) * lines_per_pixel));
}

void draw_scroll_thumb() {
    if (!page_scrolls()) return;
    blend_box(scroll_thumb.x, scroll_thumb_y(), scroll_thumb.w, scroll_thumb.h, 70, 250, 100, 100);
}
