// The loaded page, its scroll position and the stripe transition between sections.
#pragma once
#include <cstdint>
#include <string>

#include "reader/content.h"

constexpr int32_t page_box_left = 24;
constexpr int32_t page_box_top = 169;
constexpr int32_t page_box_width = 728;
constexpr int32_t page_box_height = 386;
constexpr int32_t page_box_right = page_box_left + page_box_width;   // 752
constexpr int32_t page_box_bottom = page_box_top + page_box_height;  // 555
constexpr int32_t screenful_lines = 33;

extern std::string page_lines[section_line_count];  // copy of the loaded section
extern int32_t page_end_line;       // index of "<END>" in page_lines, 1 when there is none
extern int32_t loaded_section;      // 1..13, whose colours the renderer uses
extern int32_t top_line;            // first line drawn, 0 .. page_end_line - 33
extern int32_t scroll_offset;       // pixel offset of top_line, -12..12 between frames
extern int32_t transition_phase;    // 0 idle, 1 closing, 2 opening
extern int32_t transition_height;   // rows the stripes reach from each edge, 1..386

void load_section(int32_t s);
void begin_page_transition(int32_t s);
void step_page_transition();
