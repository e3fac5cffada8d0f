// SPDX-License-Identifier: GPL-2.0-or-later
// The kinds of element a background layout is made of, each painted from the named colours.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "tools/background/canvas.h"

// Colour name -> colour, filled by the layout's `colour` lines before any element uses them.
extern std::map<std::string, rgb> layout_colours;

// Rectangles are x, y and the last column and row offsets w, h: columns x..x+w, rows y..y+h.
void paint_backdrop();
void paint_plate(int32_t x, int32_t y, int32_t w, int32_t h);
void paint_well(int32_t x, int32_t y, int32_t w, int32_t h, rgb top, rgb bottom);
void paint_button(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label);
void paint_section_button(int32_t x, int32_t y, int32_t w, int32_t h, int32_t number, const std::string& label);
void paint_icon_button(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& icon);
void paint_trough(int32_t x, int32_t y, int32_t w, int32_t h);
void paint_grille(int32_t x, int32_t y, int32_t w, int32_t h);
void paint_bars(int32_t x, int32_t y, int32_t w, int32_t h);
// Big bevelled letters in chrome (silver-blue) or gold, with a horizon across the middle.
void paint_logo(int32_t x, int32_t y, bool gold, const std::string& text);
void paint_text(int32_t x, int32_t y, rgb colour, const std::string& text);

// Every colour name the elements look up; the layout must define each of them.
extern const char* const element_colour_names[];
extern const int32_t element_colour_count;
// Inner room a button offers its label, in pixels (for the layout's fit check).
int32_t button_label_room(int32_t w, bool numbered);
