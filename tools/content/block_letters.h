// SPDX-License-Identifier: GPL-2.0-or-later
// The block letters of the magazine's pictures (assets/fonts/block_letters.txt) and the
// seven-line picture `@letters NAME` draws with them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int32_t block_letter_rows = 5;

struct block_font {
    std::string path;                                        // "" when no font was read
    std::map<std::string, std::vector<std::string>> glyphs;  // "A", "7", "space" -> its rows (UTF-8)
};

// Reads the font; faults are reported at their lines.
block_font read_block_font(const std::string& path);

// The picture of `text` (drawn in capitals): a row of lower half blocks, the five rows between
// left and right half blocks, a row of upper half blocks, every line indented by (76 - width) / 2
// (rounded down) as the house's pictures always were. False, with the reason, for a character the
// font lacks.
bool block_letter_lines(const block_font& font, const std::string& text, std::vector<std::string>& lines,
                        std::string& why);
