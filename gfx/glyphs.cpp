// Drawing 9 x 12 reader-font cells and strings of them into the frame.
#include "gfx/glyphs.h"

#include <algorithm>

#include "gfx/frame_buffer.h"

constexpr int32_t cell_width = 9;
constexpr int32_t cell_height = 12;
constexpr int32_t first_transparent_variant = 9;  // the status panel's colours keep the picture behind
constexpr int32_t last_glyph_column = 2030;       // a cell starting here still ends inside the strip

void draw_glyph(int32_t x, int32_t y, int32_t glyph_column, int32_t x_min, int32_t x_max, int32_t y_min,
                int32_t y_max, int32_t variant) {
    // The clip bounds become a range of cell rows and columns, so the loops test nothing per pixel.
    const int32_t first_row = std::max(0, y_min - y);
    const int32_t last_row = std::min(cell_height - 1, y_max - y);
    const int32_t first_col = std::max(0, x_min - x);
    const int32_t last_col = std::min(cell_width - 1, x_max - x);
    const bool transparent = variant >= first_transparent_variant;
    for (int32_t r = first_row; r <= last_row; ++r) {
        const int32_t* source = &font_pixels[r * font_width + glyph_column];
        // An index rather than a pointer: x may lie left of the frame when the clip cuts it.
        const int32_t target = (y + r) * frame_width + x;
        if (transparent) {
            for (int32_t k = first_col; k <= last_col; ++k) {
                if (source[k] != 0) frame_buffer[target + k] = colour_table[source[k]][variant];
            }
        } else {
            for (int32_t k = first_col; k <= last_col; ++k) {
                frame_buffer[target + k] = colour_table[source[k]][variant];
            }
        }
    }
}

void draw_text(int32_t x, int32_t y, std::string_view text, int32_t x_min, int32_t x_max, int32_t y_min,
               int32_t y_max, int32_t variant) {
    for (const char ch : text) {
        // Codes below 32 give a negative column and leave their 9 pixels untouched.
        const int32_t glyph_column = static_cast<uint8_t>(ch) * cell_width - 287;
        if (glyph_column >= 0 && glyph_column <= last_glyph_column) {
            draw_glyph(x, y, glyph_column, x_min, x_max, y_min, y_max, variant);
        }
        x += cell_width;
    }
}
