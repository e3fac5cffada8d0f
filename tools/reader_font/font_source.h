// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and checking the reader font's text source: glyph blocks and palette lines.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t cell_width = 9;
constexpr int32_t cell_height = 12;
constexpr int32_t strip_width = 2048;
constexpr int32_t first_code = 32;
constexpr int32_t last_code = 255;

// What a source file holds once read; cells and palette entries that never appeared stay unset.
struct font_source {
    std::array<std::array<uint8_t, cell_width * cell_height>, 256> cells{};  // by character code
    std::array<int32_t, 256> cell_line{};  // line of each glyph's heading, 0 when missing
    std::array<std::array<uint8_t, 3>, 256> palette{};
    std::array<int32_t, 256> palette_line{};  // line of each palette entry, 0 when missing
};

// Reads and checks a whole source, reporting each fault; the result is usable only when none is.
font_source read_font_source(const std::string& path, const std::vector<std::string>& lines);

// The 12 x 2,048 strip: glyph c at columns 1 + (c - 32) * 9 .. 9 + (c - 32) * 9, the rest 0.
std::vector<uint8_t> font_strip(const font_source& font);
