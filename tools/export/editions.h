// SPDX-License-Identifier: GPL-2.0-or-later
// The issue outside the program: a plain-text and an HTML edition of the compiled content,
// made from the same store the reader draws from, so the three never disagree.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t edition_rule_width = 79;  // columns of a rule or bar in the text edition
constexpr size_t edition_line_width = 81;   // characters of a line the reader shows, in part or whole

// Fills the content store, colours and tune table through the program's start-up.
void prepare_edition_content();

// A code-page-437 line as UTF-8, with the glyph the code page has for every byte.
std::string utf8_from_cp437(std::string_view line);
// A page line as the reader shows it, in UTF-8: cut where the page box ends, and codes below
// 32, which the reader draws as empty cells, as spaces.
std::string shown_line(std::string_view line);
// The file name of a section's text edition, "01-editorial.txt" and so on: its number and its
// anchor in the catalogue, which names its part of the HTML edition too.
std::string section_file_name(int32_t s);

std::string text_edition(int32_t s);
std::string html_edition();
