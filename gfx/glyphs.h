// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing 9 x 12 cells of the reader font into the frame, clipped to a caller's rectangle.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int32_t cell_width = 9;
constexpr int32_t cell_height = 12;

// The font column where the cell of code c (32..255) starts: 1 + (c - 32) * 9. Codes below
// 32 give a negative column, which draw_text passes over, leaving their 9 pixels untouched.
constexpr int32_t glyph_column(int32_t code) { return 1 + (code - 32) * cell_width; }

// Variants 1..8 draw opaque cells (black background), 9 and 10 transparent ones.
void draw_glyph(int32_t x, int32_t y, int32_t glyph_column, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max,
                int32_t variant);
void draw_text(int32_t x, int32_t y, std::string_view text, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max,
               int32_t variant);
