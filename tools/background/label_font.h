// SPDX-License-Identifier: GPL-2.0-or-later
// The painter's proportional label font, read from its editable text file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/background/canvas.h"

constexpr int32_t label_rows = 9;        // rows of every glyph; the last two hold descenders
constexpr int32_t label_cap_height = 7;  // rows from the top of a capital to the baseline

// Reads the font, reporting every fault; false when there was any.
bool load_label_font(const std::string& path);
// The first character of text that the font lacks, or 0 when it has them all.
char missing_glyph(const std::string& text);
int32_t label_width(const std::string& text);  // pixels, one blank column between letters
// Ink of text in bold as rows of 0/1, each font pixel a scale x scale block, diagonals smoothed.
std::vector<std::vector<uint8_t>> label_mask(const std::string& text, int32_t scale);
// Draws text with the top of its capitals at row y.
void draw_label(int32_t x, int32_t y, const std::string& text, rgb colour);
