// SPDX-License-Identifier: GPL-2.0-or-later
// Checking the staff's UTF-8 lines and turning them into code page 437 before they are compiled.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line turned from UTF-8 into code-page-437 bytes. Invalid UTF-8, tabs, carriage returns,
// other control characters and characters without a code-page-437 form are reported with the
// column (in characters, from 1) where they start; false when anything was reported.
bool convert_line(const std::string& file, int32_t line, const std::string& utf8, std::string& cp437);

// The characters of UTF-8 text (its columns on the page), counting lead bytes only.
int32_t character_count(const std::string& utf8);

// Takes the carriage returns of CRLF line ends off the lines, reporting them once for the file
// (at the first such line) rather than once a line.
void strip_crlf(const std::string& file, std::vector<std::string>& lines);
