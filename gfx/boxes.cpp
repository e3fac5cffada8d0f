// SPDX-License-Identifier: GPL-2.0-or-later
// Translucent boxes: a solid colour mixed into a rectangle of the frame, integer and truncating.
#include "gfx/boxes.h"

#include <bit>
#include <cstring>

#include "gfx/frame_buffer.h"

// Four pixels at once as eight 16-bit fields. Every product and sum of the blend stays below
// 65,536 (255 * 256 at most), so 16-bit fields give exactly the 32-bit word arithmetic.
typedef uint16_t fields16 __attribute__((vector_size(16)));
typedef uint32_t pixels4 __attribute__((vector_size(16)));
constexpr int32_t pixels_per_step = 4;

// Red and blue share one word: each sum stays below 65,536, so no field carries into the other.
static uint32_t blend_pixel(uint32_t old, uint32_t box_red_blue, uint32_t box_green, uint32_t keep) {
    const uint32_t red_blue = ((box_red_blue + (old & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    const uint32_t green_part = ((box_green + (old & 0x0000ff00u) * keep) >> 8) & 0x0000ff00u;
    return red_blue | green_part;
}

// The same blend on four pixels: red and blue in their own fields, green moved down into the
// low field of each pixel and back, its high field staying 0.
static void blend_four(uint32_t* pixel, fields16 box_red_blue, fields16 box_green, fields16 keep) {
    pixels4 old;
    std::memcpy(&old, pixel, sizeof old);
    const fields16 red_blue = (box_red_blue + std::bit_cast<fields16>(old & 0x00ff00ffu) * keep) >> 8;
    const fields16 green = (box_green + std::bit_cast<fields16>((old >> 8) & 0x000000ffu) * keep) >> 8;
    const pixels4 blended = std::bit_cast<pixels4>(red_blue) | std::bit_cast<pixels4>(green) << 8;
    std::memcpy(pixel, &blended, sizeof blended);
}

void blend_box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t opacity, int32_t red, int32_t green, int32_t blue) {
    const uint32_t a = static_cast<uint32_t>(opacity);
    const uint32_t keep = 256 - a;
    const uint32_t box_red_blue = (static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(blue)) * a;
    const uint32_t box_green = (static_cast<uint32_t>(green) << 8) * a;
    // Adding a scalar to a vector sets every element.
    const fields16 red_blue_fields = std::bit_cast<fields16>(pixels4{} + box_red_blue);
    const fields16 green_fields = std::bit_cast<fields16>(pixels4{} + (box_green >> 8));
    const fields16 keep_fields = fields16{} + static_cast<uint16_t>(keep);
    const int32_t columns = w + 1;
    for (int32_t r = y; r <= y + h; ++r) {
        uint32_t* row = frame_buffer + r * frame_width + x;
        int32_t c = 0;
        for (; c + pixels_per_step <= columns; c += pixels_per_step) {
            blend_four(row + c, red_blue_fields, green_fields, keep_fields);
        }
        for (; c < columns; ++c) {
            row[c] = blend_pixel(row[c], box_red_blue, box_green, keep);
        }
    }
}
