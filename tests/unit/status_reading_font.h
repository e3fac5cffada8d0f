// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in reader font that writes every character's code into its own cell, so the panel
// and ticker tests read drawn text and its colour back out of the frame.
#pragma once
#include <cstdint>
#include <string>

#include "frame_probe.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"

namespace reading_font {

// Never written by the stand-in font, a blend or the background stand-in.
constexpr uint32_t untouched = 0xfe01fe;

// The colour of a stroke in variant v; 0 stays the opaque cells' black.
inline uint32_t ink(int32_t v) { return 0x200000u + static_cast<uint32_t>(v) * 0x000301u; }

// Cell of code c: bit r of c in column 1, row r (0..7); row 10 a stroke across all nine columns,
// which shows how far the cell reaches. Column 1 is never overdrawn by the previous cell.
inline void lay() {
    for (int32_t& pixel : font_pixels) pixel = 0;
    for (int32_t c = 32; c < 256; ++c) {
        const int32_t left = 1 + 9 * (c - 32);
        for (int32_t r = 0; r < 8; ++r) font_pixels[r * font_width + left + 1] = (c >> r) & 1;
        for (int32_t k = 0; k < 9; ++k) font_pixels[10 * font_width + left + k] = 1;
    }
    for (int32_t v = 1; v <= 10; ++v) {
        colour_table[0][v] = 0;
        colour_table[1][v] = ink(v);
    }
    build_font_colours();  // the copy that opaque text is drawn from
}

using frame_probe::at;

inline void clear_frame() { frame_probe::fill_frame(untouched); }

// What the cell at (x, y) shows: its code and variant, or code 0 when nothing was drawn.
struct cell {
    int32_t code = 0;
    int32_t variant = 0;
};

inline cell read_cell(int32_t x, int32_t y) {
    cell found;
    for (int32_t r = 0; r < 8; ++r) {
        const uint32_t pixel = at(x + 1, y + r);
        for (int32_t v = 1; v <= 10; ++v) {
            if (pixel == ink(v)) {
                found.code |= 1 << r;
                found.variant = v;
            }
        }
    }
    return found;
}

// The characters drawn from (x, y) on, pitch pixels apart, up to the first empty cell.
inline std::string read_line(int32_t x, int32_t y, int32_t pitch, int32_t max_cells) {
    std::string text;
    for (int32_t k = 0; k < max_cells; ++k) {
        const cell c = read_cell(x + k * pitch, y);
        if (c.code == 0) break;
        text.push_back(static_cast<char>(c.code));
    }
    return text;
}

}  // namespace reading_font
