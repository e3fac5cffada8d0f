// SPDX-License-Identifier: GPL-2.0-or-later
// The magazine's text: the issue's title, its sections of code-page-437 lines with their names,
// anchors, places and line colours, all filled once at start-up from the compiled content.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/content_data.h"  // section_count and section_line_limit, the catalogue's

constexpr int32_t section_line_count = section_line_limit + 1;  // the most lines a section holds, 0..limit

extern std::string issue_title;    // "THE VELLORIX 25", from the issue file
extern std::string staff_message;  // the ticker's message, printable ASCII with its colour codes
// Every section's lines, one section after another, each from its line 0 (empty) to its
// "<END>": views into the compiled text (read-only, embedded) or into text compiled while the
// program runs. The colour-tag pass empties the tag lines it resolves (from the lines as
// compiled, so it may run again).
extern std::vector<std::string_view> content_lines;
extern std::vector<int32_t> content_colours;            // colour variant of each line 1..8, 0 for line 0 and "<END>"
extern int32_t section_first_line[section_count + 2];   // where section s starts; [section_count + 1] ends the last
extern std::string section_names[section_count + 1];    // menu names 1..section_count; 0 stays empty
extern std::string section_anchors[section_count + 1];  // their names in the editions, "editorial"
extern int32_t section_places[section_count + 1];       // the menu button (gfx/screen_layout.h) choosing each

void assign_issue_title();
void assign_section_names();  // the names, anchors and places the catalogue gives
// The section a menu button chooses, 0 for a button that chooses none.
int32_t section_at_button(int32_t button);
void build_content();
// Section s's lines 0..N(s), and their colours; empty spans for a section outside 1..section_count.
std::span<const std::string_view> section_lines(int32_t s);
std::span<const int32_t> section_colours(int32_t s);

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
void replace_content(const content_replacement& issue);
// The sections alone: sections[s] holds lines 1..N of section s ("<END>" last, as the compiler
// leaves them); entry 0 is not read, nor a line past section_line_limit. Then the colour pass.
void replace_sections(const std::vector<std::vector<std::string>>& sections);
void apply_colour_tags();
