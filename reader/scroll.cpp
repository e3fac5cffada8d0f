// SPDX-License-Identifier: GPL-2.0-or-later
// The scroll thumb: where it stands for the page's position, and the one procedure drawing it.
#include "reader/scroll.h"

#include <cmath>

#include "gfx/boxes.h"
#include "gfx/screen_layout.h"
#include "reader/page.h"

// Halves go to the even neighbour: 394 / 8 = 49.25 at top_line 2 gives 98, not 99.
int32_t scroll_thumb_y() {
    const double ratio = static_cast<double>(thumb_travel) / last_top_line();
    return scroll_thumb.y + static_cast<int32_t>(std::lrint(ratio * top_line));
}

int32_t thumb_line_at(int32_t y) {
    const double lines_per_pixel = last_top_line() / static_cast<double>(thumb_travel);
    return static_cast<int32_t>(std::lrint((y - scroll_thumb.y) * lines_per_pixel));
}

void draw_thumb_box(int32_t opacity, int32_t red, int32_t green, int32_t blue) {
    if (!page_scrolls()) return;
    blend_box(scroll_thumb.x, scroll_thumb_y(), scroll_thumb.w, scroll_thumb.h, opacity, red, green, blue);
}

void draw_scroll_thumb() { draw_thumb_box(70, 250, 100, 100); }
