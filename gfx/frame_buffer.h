// The frame the window kit presents, the decoded reader background and the colour tables.
#pragma once
#include <cstdint>

constexpr int32_t frame_width = 800;
constexpr int32_t frame_height = 600;
constexpr int32_t frame_pixels = frame_width * frame_height;
constexpr int32_t font_width = 2048;              // reader font strip: 12 rows of 2,048 pixels
constexpr int32_t font_height = 12;

extern uint32_t frame_buffer[frame_pixels];       // 0x00RRGGBB, pixel (x, y) at y * 800 + x; drawn every frame
extern uint32_t reader_background[frame_pixels];  // the reader screen, decoded once at start-up
extern uint32_t colour_table[256][11];            // [palette entry][colour variant 1..10]; variant 0 unused
extern int32_t font_pixels[font_height * font_width];  // drawing copy of the reader font, palette indices 0..7

void build_colour_tables();
void decode_background();
void copy_background();
