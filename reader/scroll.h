// SPDX-License-Identifier: GPL-2.0-or-later
// The scroll thumb that shows the page's position: drawn in one place, for the scrolling's own
// layer and the mouse menu's brighter one over it.
#pragma once
#include <cstdint>

void draw_scroll_thumb();  // the scrolling's layer, before the page is drawn
// The thumb at the page's position, blended in this opacity and colour; nothing on a page
// that does not scroll.
void draw_thumb_box(int32_t opacity, int32_t red, int32_t green, int32_t blue);

// The thumb's top row for the current top_line; only meaningful while the page scrolls.
int32_t scroll_thumb_y();
// The top line a thumb held with the pointer at row y asks for, before the page's limits.
int32_t thumb_line_at(int32_t y);
