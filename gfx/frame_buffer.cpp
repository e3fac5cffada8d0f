// SPDX-License-Identifier: GPL-2.0-or-later
// The frame buffer and the decoded reader background.
#include "gfx/frame_buffer.h"

#include <cstring>

#include "assets/background_bitmap.h"

uint32_t frame_buffer[frame_pixels];       // presented once per frame; every reader frame starts as the background
uint32_t reader_background[frame_pixels];  // written by decode_background at start-up, read-only afterwards

static_assert(sizeof background_bitmap == bitmap_file_size, "the background must be a whole 800 x 600 bitmap");

void decode_bitmap_rows(const uint8_t* file, uint32_t* picture) {
    for (int32_t y = 0; y < frame_height; ++y) {
        // Stored bottom row first, 2,400 bytes a row with no padding, blue-green-red.
        const uint8_t* row = file + bitmap_pixel_offset + (frame_height - 1 - y) * frame_width * 3;
        uint32_t* out = picture + y * frame_width;
        for (int32_t x = 0; x < frame_width; ++x) {
            const uint8_t* bgr = row + x * 3;
            out[x] = static_cast<uint32_t>(bgr[2]) << 16 | static_cast<uint32_t>(bgr[1]) << 8 | bgr[0];
        }
    }
}

// The header is checked at build time, so the fixed geometry is all the decoder needs.
void decode_background() { decode_bitmap_rows(background_bitmap, reader_background); }

void copy_background() { std::memcpy(frame_buffer, reader_background, sizeof frame_buffer); }

void clear_frame_to_black() { std::memset(frame_buffer, 0, sizeof frame_buffer); }
