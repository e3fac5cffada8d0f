// SPDX-License-Identifier: GPL-2.0-or-later
// Frame probes and small stand-in glyphs shared by the intro's tests.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frame_probe.h"
#include "gfx/frame_buffer.h"
#include "intro/intro_text.h"
#include "intro/scene.h"

namespace intro_fixture {

// Not a grey and none of the bars' or the logo's colours, so any write over it shows.
constexpr uint32_t untouched = 0x123456;

inline void fill_frame(uint32_t colour = untouched) { frame_probe::fill_frame(colour); }

inline uint32_t pixel(int32_t x, int32_t y) { return frame_probe::at(x, y); }

// Columns of row y that were written over the untouched frame.
inline std::vector<int32_t> written_columns(int32_t y) {
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < frame_width; ++x) {
        if (pixel(x, y) != untouched) columns.push_back(x);
    }
    return columns;
}

// Rows holding any written pixel.
inline std::vector<int32_t> written_rows() {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < frame_height; ++y) {
        if (!written_columns(y).empty()) rows.push_back(y);
    }
    return rows;
}

// Rows first..last of a bar in one colour.
struct band {
    int32_t first, last;
    uint32_t colour;
};

inline uint32_t band_colour(const std::vector<band>& bands, int32_t y) {
    for (const band& b : bands) {
        if (y >= b.first && y <= b.last) return b.colour;
    }
    return untouched;
}

// The swinging group from its top row: dark, light, dark, light, white, light, white, ...
inline std::vector<band> wave_bands(int32_t top) {
    const band rows[] = {{0, 2, 0x00aa00},   {3, 5, 0x55dd55},   {6, 8, 0x00aa00},   {9, 14, 0x55dd55},
                         {15, 17, 0xffffff}, {18, 20, 0x55dd55}, {21, 27, 0xffffff}, {28, 30, 0x55dd55},
                         {31, 33, 0xffffff}, {34, 39, 0x55dd55}, {40, 42, 0x00aa00}, {43, 45, 0x55dd55},
                         {46, 48, 0x00aa00}};
    std::vector<band> bands;
    for (const band& b : rows) bands.push_back({top + b.first, top + b.last, b.colour});
    return bands;
}

// The colour the logo's half starting at row half gives screen pixel (x, y) when drawn at
// (50, 105); 0 where it is transparent or outside the logo.
inline uint32_t logo_colour_at(int32_t x, int32_t y, int32_t half) {
    if (y < 105 || y > 169 || x < 49 || x > 749) return 0;
    return logo_palette[logo_image[(half + y - 105) * 800 + x + 1]];
}

// Replaces the intro font by one glyph for code: ink where ink(column, row) holds, 0..15 each.
template <typename ink_rule>
inline void use_single_glyph(int32_t code, ink_rule ink) {
    std::memset(intro_font, 0, sizeof intro_font);
    std::memset(intro_font_palette, 0, sizeof intro_font_palette);
    intro_font_palette[1] = 0xfcfefc;
    for (int32_t r = 0; r < 16; ++r) {
        for (int32_t j = 0; j < 16; ++j) {
            if (ink(j, r)) intro_font[r * intro_font_width + 16 * (code - 32) + j] = 1;
        }
    }
}

inline void use_solid_glyph(int32_t code) {
    use_single_glyph(code, [](int32_t, int32_t) { return true; });
}

// Ink at the cell's top-left pixel only, so each drawn cell marks its left column.
inline void use_corner_glyph(int32_t code) {
    use_single_glyph(code, [](int32_t j, int32_t r) { return j == 0 && r == 0; });
}

}  // namespace intro_fixture
