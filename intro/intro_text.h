// SPDX-License-Identifier: GPL-2.0-or-later
// The intro font, its text lines and the rippling scroller along the bottom, and which of the
// two sets of texts (and logos) the intro shows.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t intro_font_width = 1024;  // 64 cells of 16 x 16 for codes 32..95
constexpr int32_t intro_font_height = 16;
constexpr int32_t intro_scroller_row = 482;   // glyphs drawn at this row are cut to columns 51..749
constexpr int32_t intro_scroll_lead_in = 61;  // spaces before each scroll text, so it enters from the right

extern uint8_t intro_font[intro_font_width * intro_font_height];  // palette indices
extern uint32_t intro_font_palette[256];                          // 0x00RRGGBB; 0 is background
extern int32_t alternate_set;                                     // 1 once the key chord switched to the alternate set
extern std::string intro_lines[6];                                // the five centred intro lines, 1..5
extern std::string intro_scroll_text;                             // 61 spaces, then the scroll text
extern int32_t intro_scroll_pos;                                  // 1-based text position in the scroller's first cell
extern double intro_scroll_shift;                                 // pixel shift of all cells, 0.0 then -16.0 .. -2.0

void prepare_intro_font();
void draw_intro_text(const std::string& text, int32_t x, int32_t y, uint32_t colour);
void draw_intro_glyph(int32_t x, int32_t y, int32_t code, uint32_t colour);
void draw_intro_scroller();

// The normal set, in upper case, and the scroller at the start of its text.
void assign_normal_intro_texts();
// Once a run: the alternate set (logo and texts) from the next frame on, the scroller
// restarted at the first of its leading spaces.
void switch_to_alternate_intro();
