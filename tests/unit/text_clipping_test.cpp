// SPDX-License-Identifier: GPL-2.0-or-later
// Strings cut by clip rectangles at every kind of cell boundary: cells wholly inside are
// copied row by row and cells on a bound go pixel by pixel, so both must meet without a seam.
// Each case compares the whole frame with one drawn by the definition from the embedded font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/reader_font.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "gfx/glyphs.h"

namespace {

constexpr uint32_t marker = 0x123456;  // what the frame holds where nothing was drawn

struct text_case {
    const char* name;
    int32_t x, y;
    int32_t x_min, x_max, y_min, y_max;
};

// Control codes sit at both ends and in the middle, where a gap must stay untouched.
const std::string text = std::string("\x01Wide#") + '\x1f' + "glyphs\xb0\xdb\xc9\xcd\x02";

// The frame the definition gives: every font pixel inside the clip, per character cell.
std::vector<uint32_t> by_definition(const text_case& c, int32_t variant) {
    std::vector<uint32_t> frame(frame_pixels, marker);
    for (size_t i = 0; i < text.size(); ++i) {
        const int32_t code = static_cast<uint8_t>(text[i]);
        if (code < 32) continue;
        const int32_t left = c.x + 9 * static_cast<int32_t>(i);
        for (int32_t r = 0; r < 12; ++r) {
            for (int32_t k = 0; k < 9; ++k) {
                const int32_t px = left + k, py = c.y + r;
                if (px < c.x_min || px > c.x_max || py < c.y_min || py > c.y_max) continue;
                const uint8_t p = reader_font[r * 2048 + 1 + (code - 32) * 9 + k];
                if (variant >= 9 && p == 0) continue;
                frame[static_cast<size_t>(py * 800 + px)] = colour_table[p][variant];
            }
        }
    }
    return frame;
}

TEST(TextClipping, EveryBoundCutsTheStringWhereTheDefinitionDoes) {
    // The string is 17 cells from x; at x 100 its cells start at 100, 109, ..., 244.
    const text_case cases[] = {
        {"wholly inside", 100, 100, 0, 799, 0, 599},
        {"left bound inside the third cell", 100, 100, 121, 799, 0, 599},
        {"left bound on a cell's first column", 100, 100, 127, 799, 0, 599},
        {"left bound on a cell's last column", 100, 100, 126, 799, 0, 599},
        {"right bound on a cell's last column", 100, 100, 0, 180, 0, 599},
        {"right bound on a cell's first column", 100, 100, 0, 181, 0, 599},
        {"right bound on a cell's last column but one", 100, 100, 0, 179, 0, 599},
        {"left bound on a cell's second column", 100, 100, 110, 799, 0, 599},
        {"both bounds inside one cell", 100, 100, 139, 143, 0, 599},
        {"a one-column clip", 100, 100, 150, 150, 0, 599},
        {"start far left of the bound", -120, 100, 24, 752, 0, 599},
        {"ends past the frame's right bound", 700, 100, 24, 799, 0, 599},
        {"top and bottom rows cut", 100, 100, 0, 799, 103, 107},
        {"a single row", 100, 100, 0, 799, 111, 111},
        {"above the clip", 100, 100, 0, 799, 112, 599},
        {"left of the clip", 100, 100, 253, 799, 0, 599},
        {"right of the clip", 100, 100, 0, 99, 0, 599},
        {"the page box's corner", 10, 160, 24, 752, 169, 555},
    };
    for (const int32_t variant : {1, 4, 8, 9}) {
        for (const text_case& c : cases) {
            build_colour_tables();
            std::fill(std::begin(frame_buffer), std::end(frame_buffer), marker);
            draw_text(c.x, c.y, text, c.x_min, c.x_max, c.y_min, c.y_max, variant);
            const std::vector<uint32_t> expected = by_definition(c, variant);
            int32_t wrong = 0;
            for (int32_t i = 0; i < frame_pixels; ++i) {
                if (frame_buffer[i] != expected[static_cast<size_t>(i)] && wrong++ == 0) {
                    ADD_FAILURE() << c.name << ", variant " << variant << ": first wrong pixel (" << i % 800 << ", "
                                  << i / 800 << ")";
                }
            }
        }
    }
}

}  // namespace
