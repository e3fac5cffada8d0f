// SPDX-License-Identifier: GPL-2.0-or-later
// Searching the issue: a one-line field over the hint line at the bottom of the screen, the
// matches of its text across all sections, and the mark on the match the page was moved to.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t search_field_row = 584;  // the field's top row, over the painted key hints below the ticker

extern bool search_open;          // the field is shown and takes the keys
extern std::string search_query;  // what is typed, in code page 437
extern int32_t search_match;      // index of the match shown, -1 for none yet
extern int32_t search_matches;    // matches of the query in the whole issue
extern bool search_marked;        // the match shown is marked until the next key

void open_search();   // an empty field
void close_search();  // by Escape, which is a key too: the mark goes
void clear_search_mark();
// One frame of the open field: the text typed (UTF-8), Enter or F3 for the next match and,
// with Shift, the previous one, Backspace to take back the last character.
void update_search_field(std::string_view typed, bool next, bool previous, bool backspace);
void follow_search_jump();  // puts the match on screen once its section is loaded
void draw_search();         // the mark and the field
// "3 of 17", "17 found", "not found", or nothing for an empty query.
std::string search_status();
