// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a bitmap file: header, info header, the palette of an indexed picture, then the rows
// from the bottom up, each padded to whole 4-byte words.
#include "tools/common/bmp.h"

#include "tools/common/bytes.h"

// The whole file is built in memory: sizes are worked out first, because the headers state them
// before any pixel is stored, then headers, palette and rows are appended in file order. An empty
// palette selects three bytes per pixel, any other one byte. The caller must supply width * height
// * pixel_size bytes of pixels, as nothing here checks it.
std::vector<uint8_t> bmp_file(const bmp_picture& picture) {
    const bool indexed = !picture.palette.empty();
    const uint32_t width = static_cast<uint32_t>(picture.width);
    const uint32_t height = static_cast<uint32_t>(picture.height);
    const uint32_t pixel_size = indexed ? 1 : 3;
    // Rounds up to a multiple of 4: 5 true-colour pixels take 15 bytes, and (15 + 3) / 4 * 4 gives
    // 16.
    const uint32_t row_size = (width * pixel_size + 3) / 4 * 4;
    const uint32_t palette_entries = indexed ? 256 : 0;
    // Comes to 54 without a palette and to 14 + 40 + 1024 = 1078 with one.
    const uint32_t pixel_offset = 14 + 40 + palette_entries * 4;
    const uint32_t image_size = row_size * height;
    std::vector<uint8_t> file;
    file.reserve(pixel_offset + image_size);
    file.push_back('B');
    file.push_back('M');
    put_little_endian(file, pixel_offset + image_size, 4);
    put_little_endian(file, 0, 4);  // two reserved fields
    put_little_endian(file, pixel_offset, 4);
    put_little_endian(file, 40, 4);
    put_little_endian(file, width, 4);
    put_little_endian(file, height, 4);
    put_little_endian(file, 1, 2);
    put_little_endian(file, pixel_size * 8, 2);
    put_little_endian(file, 0, 4);  // no compression
    put_little_endian(file, image_size, 4);
    put_little_endian(file, bmp_pixels_per_metre, 4);
    put_little_endian(file, bmp_pixels_per_metre, 4);
    put_little_endian(file, palette_entries, 4);
    put_little_endian(file, indexed ? static_cast<uint32_t>(picture.palette.size()) : 0, 4);
    for (uint32_t i = 0; i < palette_entries; ++i) {
        const bmp_colour c = i < picture.palette.size() ? picture.palette[i] : bmp_colour{0, 0, 0};
        file.insert(file.end(), {c.blue, c.green, c.red, 0});
    }
    // The test comes before the decrement, so the body sees height - 1 down to 0 and the unsigned
    // y never wraps inside it; a height of 0 stores no rows.
    for (uint32_t y = height; y-- > 0;) {
        const size_t start = file.size();
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * pixel_size;
            if (indexed) {
                file.push_back(picture.pixels[at]);
            } else {  // stored blue, green, red
                file.insert(file.end(), {picture.pixels[at + 2], picture.pixels[at + 1], picture.pixels[at]});
            }
        }
        // Fills up the row with zero bytes, measured from its start, to the row_size the headers
        // promised.
        file.resize(start + row_size, 0);
    }
    return file;
}
