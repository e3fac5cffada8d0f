// SPDX-License-Identifier: GPL-2.0-or-later
// Tag lines of the section sources: the real tags, and lines that look like one but are none.
#pragma once
#include <string>

// True when the line is exactly a tag the reader acts on: a colour, a heading or <END>.
bool is_tag_line(const std::string& line);

// For a line that looks like a tag but is none (`<BOLD>`, `<H14>`, `<white>`, `<RED> `), the
// message naming the nearest real tag; "" for any other line.
std::string tag_lookalike(const std::string& line);
