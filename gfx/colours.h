// SPDX-License-Identifier: GPL-2.0-or-later
// The colour table every text colour comes from, the reader font in drawing form, and the
// expansion of the embedded 768-byte palettes.
#pragma once
#include <cstdint>

constexpr int32_t font_width = 2048;  // reader font strip: 12 rows of 2,048 pixels
constexpr int32_t font_height = 12;

// Colour variants: 1..8 are the text colours the page tags and ticker codes select (opaque
// cells), 9 and 10 the status panel's value and label colours (transparent cells).
constexpr int32_t variant_plain = 1;
constexpr int32_t last_opaque_variant = 8;
constexpr int32_t panel_value_variant = 9;
constexpr int32_t panel_label_variant = 10;
constexpr int32_t variant_count = 10;

extern uint32_t colour_table[256][variant_count + 1];  // [palette entry][colour variant 1..10]; variant 0 unused
extern int32_t font_pixels[font_height * font_width];  // drawing copy of the reader font, palette indices 0..7
// The font strip already in colour, one copy per opaque variant 1..8 (0 unused), from which
// draw_text copies whole cell rows: font_colours[v][i] is colour_table[font_pixels[i]][v].
extern uint32_t font_colours[last_opaque_variant + 1][font_height * font_width];

void build_colour_tables();
// Remakes font_colours from font_pixels and colour_table; build_colour_tables ends with it, and
// whoever lays another font into those tables calls it again.
void build_font_colours();

// One palette colour in text colour variant 1..10, as 0x00RRGGBB.
uint32_t colour_variant(int32_t red, int32_t green, int32_t blue, int32_t variant);
// 256 entries of red, green, blue bytes as 0x00RRGGBB words.
void expand_palette(const uint8_t* rgb, uint32_t* palette);
