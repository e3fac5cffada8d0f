// SPDX-License-Identifier: GPL-2.0-or-later
// The magazine's text: the issue's title, its sections of code-page-437 lines with their names,
// anchors, places and line colours, all filled once at start-up from the compiled content.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/content_data.h"  // section_count and section_line_limit, the catalogue's

constexpr int32_t section_line_count = section_line_limit + 1;  // lines 0..section_line_limit of every section

extern std::string issue_title;    // "THE VELLORIX 25", from the issue file
extern std::string staff_message;  // the ticker's message, printable ASCII with its colour codes
extern std::string section_text[section_count + 1][section_line_count];  // [section][line]; 0 stays empty
extern std::string section_names[section_count + 1];                     // menu names 1..section_count; 0 stays empty
extern std::string section_anchors[section_count + 1];                   // their names in the editions, "editorial"
extern int32_t section_places[section_count + 1];  // the menu button (gfx/screen_layout.h) choosing each
extern int32_t line_colour[section_count + 1][section_line_count];  // colour variant 1..8, 0 from "<END>" on

void assign_issue_title();
void assign_section_names();  // the names, anchors and places the catalogue gives
// The section a menu button chooses, 0 for a button that chooses none.
int32_t section_at_button(int32_t button);
void build_content();

// An issue compiled while the program runs (the preview's), in the store's terms: entries
// 1..section_count of each table, lines 1..N of each section with "<END>" last. Its counts are
// the build's; a catalogue of other counts needs a build of its own.
struct content_replacement {
    std::string title;
    std::string message;  // the staff message
    std::vector<std::vector<std::string>> sections;
    std::vector<std::string> names, anchors;
    std::vector<int32_t> places;
};
void replace_content(const content_replacement& issue);  // then the colour-tag pass
void apply_colour_tags();
