// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys (UP and DOWN scroll the page, LEFT and RIGHT set the ticker's speed) and
// the scroll thumb that shows the position.
#pragma once
#include <cstdint>

constexpr int32_t latch_none = 0;   // no speed key seen held
constexpr int32_t latch_left = 1;   // LEFT seen held: it counted once
constexpr int32_t latch_right = 2;  // RIGHT seen held

extern int32_t ticker_speed;     // ticker pixels per frame, -5..5, changed only by LEFT and RIGHT
extern int32_t speed_key_latch;  // latch_none, latch_left or latch_right

void reset_reader_keys();  // speed -1, no key seen
void handle_reader_keys();
void draw_scroll_thumb();

// The thumb's top row for the current top_line; only meaningful while the page scrolls.
int32_t scroll_thumb_y();
// The top line a thumb held with the pointer at row y asks for, before the page's limits.
int32_t thumb_line_at(int32_t y);
