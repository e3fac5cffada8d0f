// SPDX-License-Identifier: GPL-2.0-or-later
// What the intro's asset tools share: reading a text source, the logo's colours, and the
// palette-then-pixels form of the embedded font and logo.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/bmp.h"
#include "tools/common/tool_call.h"

// The colours the logo is drawn in: index 0 the transparent black, then white, light and dark red.
constexpr int32_t logo_colour_count = 4;
extern const bmp_colour logo_colours[logo_colour_count];

// Answers the call of a tool taking SOURCE OUTPUT (see call_answered) and reads SOURCE's lines
// without their line ends (a '\r' before the '\n' included), reporting a source that cannot be
// read. True when main should return `status` now.
bool art_call_answered(const tool_description& tool, int argc, char** argv, std::vector<std::string>& lines,
                       int& status);

// Writes output unless a fault was reported (a write that fails is one, charged to source);
// prints the faults and gives the exit status.
int finish_art_output(const std::string& source, const std::string& output, const std::vector<uint8_t>& bytes);

// 768 palette bytes (red, green, blue per entry; entries not given are black) followed by the pixels.
std::vector<uint8_t> palette_asset(const std::vector<bmp_colour>& palette, const std::vector<uint8_t>& pixels);
