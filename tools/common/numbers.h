// SPDX-License-Identifier: GPL-2.0-or-later
// Whole numbers in source text, read with their range checked before any arithmetic, so a
// number too large for its type is refused by name instead of wrapping or aborting the tool.
#pragma once
#include <cstdint>
#include <string>

enum class number_reading { whole, not_a_number, out_of_range };

// Reads text that is an optional '-' and decimal digits, nothing else (no blanks, no '+'),
// into value when it lies within low..high. Any count of digits is judged, without overflow.
number_reading read_whole_number(const std::string& text, int32_t low, int32_t high, int32_t& value);
