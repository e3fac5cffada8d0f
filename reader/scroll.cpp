// Line scrolling by keys, the ticker speed keys and the scroll thumb.
#include "reader/scroll.h"

#include <algorithm>
#include <cmath>

#include "gfx/boxes.h"
#include "platform/platform.h"
#include "reader/page.h"

int32_t ticker_speed = -1;     // read by the ticker every frame; only LEFT and RIGHT change it
int32_t speed_key_latch = 0;   // lets a held LEFT or RIGHT count once; cleared on release

constexpr int32_t scroll_step = 3;    // pixels per frame while a key or scroll icon is held
constexpr int32_t line_pitch = 12;
constexpr int32_t fastest_ticker = 5;
constexpr int32_t thumb_left = 765;
constexpr int32_t thumb_top = 126;
constexpr int32_t thumb_travel = page_box_height + 8;  // 394 rows from top_line 0 to the last

void scroll_step_up() {
    if (top_line > 0) scroll_offset += scroll_step;
    // The carry keeps every line where it was: one line up, one pitch less offset.
    if (scroll_offset > line_pitch) {
        scroll_offset -= line_pitch;
        if (top_line > 0) --top_line;
    }
}

void scroll_step_down() {
    if (top_line < page_end_line - screenful_lines) scroll_offset -= scroll_step;
    if (scroll_offset < -line_pitch) {
        scroll_offset += line_pitch;
        ++top_line;
    }
}

// Down now or pressed since the last look; every call is a fresh query and clears the latter.
static bool key_held(int32_t virtual_key) { return get_async_key_state(virtual_key) != 0; }

void handle_reader_keys() {
    // Each test queries its key even when the other half of the condition already fails, so
    // LEFT and RIGHT are asked twice a frame and a tap shorter than a frame is seen only once.
    const bool up = key_held(vk_up);
    if (transition_phase == 0 && up) scroll_step_up();
    const bool down = key_held(vk_down);
    if (transition_phase == 0 && down) scroll_step_down();
    const bool left_released = !key_held(vk_left);
    if (speed_key_latch == 1 && left_released) speed_key_latch = 0;
    const bool right_released = !key_held(vk_right);
    if (speed_key_latch == 2 && right_released) speed_key_latch = 0;
    const bool left = key_held(vk_left);
    if (left && speed_key_latch != 1) {
        ticker_speed = std::max(ticker_speed - 1, -fastest_ticker);
        speed_key_latch = 1;
    }
    const bool right = key_held(vk_right);
    if (right && speed_key_latch != 2) {
        ticker_speed = std::min(ticker_speed + 1, fastest_ticker);
        speed_key_latch = 2;
    }
}

void draw_scroll_thumb() {
    if (page_end_line <= screenful_lines) return;
    const double ratio = static_cast<double>(thumb_travel) / (page_end_line - screenful_lines);
    // Halves go to the even neighbour: ratio 49.25 at top_line 2 gives 98, not 99.
    const int32_t y = thumb_top + static_cast<int32_t>(std::lrint(ratio * top_line));
    blend_box(thumb_left, y, 13, 30, 70, 250, 100, 100);
}
