// SPDX-License-Identifier: GPL-2.0-or-later
// The colour table, the reader font's drawing copies and the palette expansion.
#include "gfx/colours.h"

#include <cmath>

#include "assets/reader_font.h"

uint32_t colour_table[256][variant_count + 1];  // written by build_colour_tables at start-up; column 0 stays 0
int32_t font_pixels[font_height * font_width];  // written by build_colour_tables; pixel 0 stays 0
uint32_t font_colours[last_opaque_variant + 1][font_height * font_width];  // written by build_font_colours

static_assert(sizeof reader_font == font_height * font_width, "the reader font must be 12 rows of 2,048 pixels");
static_assert(sizeof reader_palette == 768, "the reader palette must be 256 entries of three bytes");

// The exact product of the component and the double nearest the factor, rounded to the
// nearest integer, ties to even. The double multiplication alone can land on a half that the
// exact product misses: 5 * 0.7 is 3.4999... exactly but rounds to the double 3.5, which
// would give 4. fma yields what the multiplication dropped, and that settles such a half.
static uint32_t scale(int32_t component, double factor) {
    const double c = component;
    const double product = c * factor;
    const double dropped = std::fma(c, factor, -product);
    double rounded = std::nearbyint(product);
    if (std::abs(product - rounded) == 0.5 && dropped != 0.0) {
        rounded = dropped > 0.0 ? std::ceil(product) : std::floor(product);
    }
    return static_cast<uint32_t>(std::lrint(rounded));
}

uint32_t colour_variant(int32_t red, int32_t green, int32_t blue, int32_t variant) {
    double red_factor = 1.0;
    double green_factor = 1.0;
    double blue_factor = 1.0;
    switch (variant) {
    case 2:
        green_factor = 0.7;
        blue_factor = 0.7;
        break;
    case 3:
        red_factor = 0.7;
        blue_factor = 0.7;
        break;
    case 4:
        red_factor = 0.7;
        green_factor = 0.7;
        break;
    case 5:
        red_factor = 0.7;
        green_factor = 0.7;
        blue_factor = 0.7;
        break;
    case 6: blue_factor = 0.7; break;
    case 7: green_factor = 0.7; break;
    case 8: red_factor = 0.7; break;
    case panel_value_variant:
        green_factor = 0.8;
        blue_factor = 0.5;
        break;
    case panel_label_variant: blue_factor = 0.5; break;
    default: break;
    }
    return scale(red, red_factor) << 16 | scale(green, green_factor) << 8 | scale(blue, blue_factor);
}

void expand_palette(const uint8_t* rgb, uint32_t* palette) {
    for (int32_t i = 0; i < 256; ++i) {
        palette[i] =
            static_cast<uint32_t>(rgb[3 * i]) << 16 | static_cast<uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    }
}

void build_colour_tables() {
    for (int32_t p = 0; p < 256; ++p) {
        const int32_t red = reader_palette[p * 3];
        const int32_t green = reader_palette[p * 3 + 1];
        const int32_t blue = reader_palette[p * 3 + 2];
        for (int32_t v = 1; v <= variant_count; ++v) colour_table[p][v] = colour_variant(red, green, blue, v);
    }
    // The copy starts at the second pixel; the first is blank in the font and stays 0 here.
    for (int32_t i = 1; i < font_height * font_width; ++i) font_pixels[i] = reader_font[i];
    build_font_colours();
}

// Opaque cells write every pixel, so their rows can be copied whole from these strips.
void build_font_colours() {
    for (int32_t v = 1; v <= last_opaque_variant; ++v) {
        for (int32_t i = 0; i < font_height * font_width; ++i) font_colours[v][i] = colour_table[font_pixels[i]][v];
    }
}
