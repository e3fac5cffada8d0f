// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing 9 x 12 reader-font cells and strings of them into the frame.
#include "gfx/glyphs.h"

#include <algorithm>
#include <cstring>

#include "gfx/colours.h"
#include "gfx/frame_buffer.h"

constexpr int32_t first_transparent_variant = panel_value_variant;  // the panel's colours keep the picture behind
constexpr int32_t last_glyph_column = 2030;                         // a cell starting here still ends inside the strip
constexpr size_t cell_row_bytes = cell_width * sizeof(uint32_t);
constexpr size_t longest_text = size_t{1} << 26;  // keeps every cell position within 32 bits

// One cell row of columns first..last; p is a font value, colours[p * stride] its colour.
static void draw_cell_row(const int32_t* font, uint32_t* pixel, int32_t first, int32_t last, const uint32_t* colours,
                          bool transparent) {
    constexpr int32_t stride = sizeof colour_table[0] / sizeof colour_table[0][0];
    if (transparent) {
        // Rewriting the old pixel where the font is 0 leaves it as it was, without a branch
        // on the ink pattern.
#pragma GCC unroll 9
        for (int32_t k = first; k <= last; ++k) {
            const int32_t p = font[k];
            pixel[k] = p != 0 ? colours[p * stride] : pixel[k];
        }
    } else {
#pragma GCC unroll 9
        for (int32_t k = first; k <= last; ++k) {
            pixel[k] = colours[font[k] * stride];
        }
    }
}

void draw_glyph(int32_t x, int32_t y, int32_t column, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max,
                int32_t variant) {
    // The clip bounds become a range of cell rows and columns, so the loops test nothing per pixel.
    const int32_t first_row = std::max(0, y_min - y);
    const int32_t last_row = std::min(cell_height - 1, y_max - y);
    const int32_t first_col = std::max(0, x_min - x);
    const int32_t last_col = std::min(cell_width - 1, x_max - x);
    if (first_row > last_row || first_col > last_col) return;
    const bool transparent = variant >= first_transparent_variant;
    const uint32_t* colours = &colour_table[0][variant];
    for (int32_t r = first_row; r <= last_row; ++r) {
        const int32_t* font = &font_pixels[r * font_width + column];
        // Based at the first drawn column: x itself may lie left of the frame when the clip cuts it.
        uint32_t* pixel = &frame_buffer[(y + r) * frame_width + x + first_col];
        // A whole row gets loops of a known length, which unroll.
        if (first_col == 0 && last_col == cell_width - 1) {
            draw_cell_row(font, pixel, 0, cell_width - 1, colours, transparent);
        } else {
            draw_cell_row(font + first_col, pixel, 0, last_col - first_col, colours, transparent);
        }
    }
}

// Rounding towards minus and plus infinity, for cell positions left of the clip as well.
static int32_t floor_cells(int32_t pixels) {
    return pixels >= 0 ? pixels / cell_width : -((cell_width - 1 - pixels) / cell_width);
}

static int32_t ceil_cells(int32_t pixels) { return -floor_cells(-pixels); }

static void draw_cell(int32_t x, int32_t y, char ch, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max,
                      int32_t variant) {
    const int32_t column = glyph_column(static_cast<uint8_t>(ch));
    if (column >= 0 && column <= last_glyph_column) {
        draw_glyph(x, y, column, x_min, x_max, y_min, y_max, variant);
    }
}

// Opaque cells wholly inside the clip columns, one frame row at a time across all of them,
// so the stores run along the row and every cell row is one copy of nine ready words.
static void draw_whole_cells(int32_t x, int32_t y, std::string_view text, int32_t first_row, int32_t last_row,
                             int32_t variant) {
    for (int32_t r = first_row; r <= last_row; ++r) {
        const uint32_t* font_row = &font_colours[variant][r * font_width];
        uint32_t* target = &frame_buffer[(y + r) * frame_width + x];
        for (const char ch : text) {
            const int32_t column = glyph_column(static_cast<uint8_t>(ch));
            if (column >= 0) std::memcpy(target, font_row + column, cell_row_bytes);
            target += cell_width;
        }
    }
}

void draw_text(int32_t x, int32_t y, std::string_view text, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max,
               int32_t variant) {
    const int32_t first_row = std::max(0, y_min - y);
    const int32_t last_row = std::min(cell_height - 1, y_max - y);
    if (first_row > last_row || x > x_max) return;
    const int32_t count = static_cast<int32_t>(std::min(text.size(), longest_text));
    // Cells first..last touch the clip columns; inside_first..inside_end - 1 lie wholly in them.
    const int32_t first = std::max(0, ceil_cells(x_min - x - (cell_width - 1)));
    const int32_t last = std::min(count - 1, floor_cells(x_max - x));
    const int32_t inside_first = std::max(0, ceil_cells(x_min - x));
    const int32_t inside_end = std::min(count, floor_cells(x_max - x - (cell_width - 1)) + 1);
    if (variant >= first_transparent_variant || inside_first >= inside_end) {
        for (int32_t i = first; i <= last; ++i) {
            draw_cell(x + i * cell_width, y, text[i], x_min, x_max, y_min, y_max, variant);
        }
        return;
    }
    for (int32_t i = first; i < inside_first; ++i) {
        draw_cell(x + i * cell_width, y, text[i], x_min, x_max, y_min, y_max, variant);
    }
    draw_whole_cells(x + inside_first * cell_width, y,
                     text.substr(static_cast<size_t>(inside_first), static_cast<size_t>(inside_end - inside_first)),
                     first_row, last_row, variant);
    for (int32_t i = inside_end; i <= last; ++i) {
        draw_cell(x + i * cell_width, y, text[i], x_min, x_max, y_min, y_max, variant);
    }
}
