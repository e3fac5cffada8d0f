// SPDX-License-Identifier: GPL-2.0-or-later
// The magazine's text: the issue's title, thirteen sections of code-page-437 lines, their
// names and line colours, all filled once at start-up from the compiled content.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t section_count = 13;
constexpr int32_t section_line_count = 5001;  // lines 0..5000 of every section

extern std::string issue_title;    // "THE VELLORIX 25", from the issue file
extern std::string staff_message;  // the ticker's message, printable ASCII with its colour codes
extern std::string section_text[section_count + 1][section_line_count];  // [section][line]; 0 stays empty
extern std::string section_names[section_count + 1];                     // menu names 1..13
extern int32_t line_colour[section_count + 1][section_line_count];       // colour variant 1..8, 0 from "<END>" on

void assign_issue_title();
void assign_section_names();
void build_content();
// The same from content compiled while the program runs (a preview of the staff's sources):
// sections[s] holds lines 1..N of section s, "<END>" last; entry 0 is not read.
void replace_content(
    const std::string& title, const std::vector<std::string> (&sections)[section_count + 1],
    const std::string& message);  // the sections' lines and the staff message, then the colour-tag pass
void apply_colour_tags();
