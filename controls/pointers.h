// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own mouse pointer: five pictures of 16 x 16 values, 0 transparent and 1..3 an
// outline, a fill and a highlight colour.
#pragma once
#include <cstdint>

constexpr int32_t pointer_picture_count = 5;
// A small arrow, a larger arrow, a large, a smaller and the smallest pair of up and down arrows.
constexpr int32_t small_arrow = 0, large_arrow = 1, large_arrows = 2, smaller_arrows = 3, smallest_arrows = 4;

extern uint8_t pointer_images[pointer_picture_count][256];  // rows top to bottom, 16 values each

void build_pointer_images();
// The picture's row r, column c lands at (x + c, y + r); rows outside 1..599 and columns
// outside 1..799 are skipped, so the hot spot is its top-left corner.
void draw_pointer_picture(int32_t picture, int32_t x, int32_t y);
