// SPDX-License-Identifier: GPL-2.0-or-later
// The frame the window kit presents and the decoded reader background.
#pragma once
#include <cstdint>

constexpr int32_t frame_width = 800;
constexpr int32_t frame_height = 600;
constexpr int32_t frame_pixels = frame_width * frame_height;
constexpr int32_t bitmap_pixel_offset = 54;  // the background file's header length
constexpr int32_t bitmap_file_size = bitmap_pixel_offset + frame_pixels * 3;

extern uint32_t frame_buffer[frame_pixels];       // 0x00RRGGBB, pixel (x, y) at y * 800 + x; drawn every frame
extern uint32_t reader_background[frame_pixels];  // the reader screen, decoded once at start-up

void decode_background();
void copy_background();
void clear_frame_to_black();  // the intro's frames start black
// Turns the pixel rows of an 800 x 600 24-bit bitmap file into an upright 0x00RRGGBB picture.
void decode_bitmap_rows(const uint8_t* file, uint32_t* picture);
