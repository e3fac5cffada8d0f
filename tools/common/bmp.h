// SPDX-License-Identifier: GPL-2.0-or-later
// The one bitmap writer of the tools: 24-bit true colour (the reader background) and 8-bit
// indexed (the intro logo), bottom-up rows, uncompressed, 2833 pixels per metre (72 dots per
// inch), the resolution tools/background/check_background requires.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct bmp_colour {
    uint8_t red, green, blue;
};

// A picture to write. With an empty palette the pixels are red, green, blue per pixel; with a
// palette they are indices, the palette is stored as 256 entries (the rest black) and its
// length is recorded as the count of important colours.
struct bmp_picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<bmp_colour> palette;
    std::vector<uint8_t> pixels;  // top row first
};

constexpr uint32_t bmp_pixels_per_metre = 2833;

std::vector<uint8_t> bmp_file(const bmp_picture& picture);
