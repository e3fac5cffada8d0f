// The frame the window kit presents, the decoded reader background and the colour tables.
#pragma once
#include <cstdint>

constexpr int32_t frame_width = 800;
constexpr int32_t frame_height = 600;
constexpr int32_t frame_pixels = frame_width * frame_height;
constexpr int32_t font_width = 2048;              // reader font strip: 12 rows of 2,048 pixels
constexpr int32_t font_height = 12;
constexpr int32_t bitmap_pixel_offset = 54;       // the background file's header length
constexpr int32_t bitmap_file_size = bitmap_pixel_offset + frame_pixels * 3;

extern uint32_t frame_buffer[frame_pixels];       // 0x00RRGGBB, pixel (x, y) at y * 800 + x; drawn every frame
extern uint32_t reader_background[frame_pixels];  // the reader screen, decoded once at start-up
extern uint32_t colour_table[256][11];            // [palette entry][colour variant 1..10]; variant 0 unused
extern int32_t font_pixels[font_height * font_width];  // drawing copy of the reader font, palette indices 0..7
// The font strip already in colour, one copy per opaque variant 1..8 (0 unused), from which
// draw_text copies whole cell rows: font_colours[v][i] is colour_table[font_pixels[i]][v].
constexpr int32_t last_opaque_variant = 8;
extern uint32_t font_colours[last_opaque_variant + 1][font_height * font_width];

void build_colour_tables();
// Remakes font_colours from font_pixels and colour_table; build_colour_tables ends with it, and
// whoever lays another font into those tables calls it again.
void build_font_colours();
void decode_background();
void copy_background();

// One palette colour in text colour variant 1..10, as 0x00RRGGBB.
uint32_t colour_variant(int32_t red, int32_t green, int32_t blue, int32_t variant);
// Turns the pixel rows of an 800 x 600 24-bit bitmap file into an upright 0x00RRGGBB picture.
void decode_bitmap_rows(const uint8_t* file, uint32_t* picture);
