// SPDX-License-Identifier: GPL-2.0-or-later
// Boxes over a varied picture: several pixels are blended at once along a row and the rest one
// by one, so every width, start column and colour must give each component's own formula.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/boxes.h"
#include "gfx/frame_buffer.h"

namespace {

// Every component of every pixel differs from its neighbours', extremes included.
uint32_t picture_pixel(int32_t i) {
    const uint32_t mixed = static_cast<uint32_t>(i) * 2654435761u;
    return (i % 7 == 0 ? 0x00ffffffu : i % 11 == 0 ? 0u : mixed >> 5) & 0x00ffffffu;
}

uint32_t blended_component(uint32_t old, int32_t shift, int32_t box, int32_t opacity) {
    const uint32_t p = old >> shift & 0xffu;
    return (static_cast<uint32_t>(box * opacity) + p * static_cast<uint32_t>(256 - opacity)) / 256 << shift;
}

TEST(BoxRows, EveryPixelOfEveryWidthBlendsByTheFormula) {
    struct box {
        int32_t x, y, w, h, opacity, red, green, blue;
    };
    const box cases[] = {
        {0, 0, 0, 0, 125, 255, 255, 255},      {1, 3, 1, 2, 100, 120, 40, 40},        {2, 5, 2, 0, 127, 0, 0, 0},
        {3, 7, 3, 1, 125, 140, 140, 255},      {5, 9, 4, 3, 70, 250, 100, 100},       {6, 20, 5, 0, 1, 255, 0, 255},
        {7, 30, 6, 2, 64, 0, 255, 0},          {9, 40, 7, 4, 125, 255, 100, 70},      {10, 50, 8, 1, 99, 17, 201, 5},
        {72, 58, 169, 17, 125, 140, 140, 255}, {786, 590, 13, 9, 113, 200, 200, 255},
    };
    for (const box& b : cases) {
        for (int32_t i = 0; i < frame_pixels; ++i) frame_buffer[i] = picture_pixel(i);
        blend_box(b.x, b.y, b.w, b.h, b.opacity, b.red, b.green, b.blue);
        int32_t wrong = 0;
        for (int32_t i = 0; i < frame_pixels; ++i) {
            const int32_t x = i % frame_width, y = i / frame_width;
            const uint32_t old = picture_pixel(i);
            uint32_t expected = old;
            if (x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h) {
                expected = blended_component(old, 16, b.red, b.opacity) |
                           blended_component(old, 8, b.green, b.opacity) | blended_component(old, 0, b.blue, b.opacity);
            }
            if (frame_buffer[i] != expected && wrong++ == 0) {
                ADD_FAILURE() << "box at " << b.x << ", " << b.y << " width " << b.w << ": pixel (" << x << ", " << y
                              << ") is " << std::hex << frame_buffer[i] << ", not " << expected;
            }
        }
    }
}

}  // namespace
