// SPDX-License-Identifier: GPL-2.0-or-later
// The loaded page, the section the reader has chosen, the scroll position and the stripe
// transition between sections. Whoever moves the page calls the procedures here.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "reader/content.h"

constexpr int32_t transition_idle = 0;
constexpr int32_t transition_closing = 1;
constexpr int32_t transition_opening = 2;

extern std::span<const std::string_view> page_lines;  // the loaded section's lines, from the content store
extern int32_t page_end_line;                         // index of "<END>" in page_lines, 1 when there is none
extern int32_t loaded_section;                        // 1..13, whose colours the renderer uses
extern int32_t current_section;                       // 1..13, the section chosen; set when a transition begins
extern int32_t top_line;                              // first line drawn, 0 .. page_end_line - 33
extern int32_t scroll_offset;                         // pixel offset of top_line, -12..12 between frames
extern int32_t transition_phase;                      // transition_idle, transition_closing or transition_opening
extern int32_t transition_height;                     // rows the stripes reach from each edge, 1..386

void reset_page();                     // the state before start-up loads the first section
void choose_first_section(int32_t s);  // start-up: the section loaded before the reader runs
void load_section(int32_t s);          // also puts the scroll position at line 1, offset 1; again after replace_content
void begin_page_transition(int32_t s);
void step_page_transition();
// The keys' way to section s: from idle it starts the transition as a button does; while one
// runs, presses add up instead of being lost (the running transition heads for s, the stripes
// closing again if they were opening; back to the loaded section, they open without a load).
void head_for_section(int32_t s);

// Moving the page. A page scrolls only while it is longer than a screenful; top_line then
// stays within 0 .. last_top_line().
bool page_scrolls();
int32_t last_top_line();
void scroll_step_up();  // 3 pixels, carrying into top_line
void scroll_step_down();
void scroll_lines(int32_t lines);              // whole lines, the offset kept, within the limits
void scroll_lines_resting(int32_t lines);      // whole lines; a limit reached puts the offset at 0
void scroll_to_line(int32_t line);             // that line at offset 0, within the limits
void return_to(int32_t line, int32_t offset);  // a place shown before, within the limits
void hold_short_page_at_top();                 // a page of a screenful or less shows from line 0
