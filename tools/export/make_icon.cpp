// SPDX-License-Identifier: GPL-2.0-or-later
// make_icon: cuts the desktop icon out of the intro logo: a square of the compiled logo asset
// (768 bytes of palette, then 800 x 130 indices) written as an RGBA PNG, its black transparent.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/numbers.h"
#include "tools/common/tool_call.h"

// Reads the compiled logo, checks that the asked square lies inside it, looks each pixel up in the
// palette and encodes the result in memory before the output file is touched. main does the
// cutting, and encode_png drives libpng, which hands its bytes to append_png_bytes. The pixel
// buffer must outlive the encoding, because libpng is given only pointers to its rows.
static const tool_description tool = {
    "make_icon", "LOGO_ASSET X Y SIZE OUTPUT.png",
    "Cuts the SIZE x SIZE square at column X, row Y out of the compiled intro logo (768 palette\n"
    "bytes, then 800 x 130 indices) and writes it as an RGBA PNG, the logo's black transparent.\n"};

constexpr int32_t logo_width = 800;
constexpr int32_t logo_height = 130;

// The io pointer is the vector that encode_png registered with png_set_write_fn, so the encoded
// bytes pile up there in order.
static void append_png_bytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Given no flush function, libpng would use its own, which takes the io pointer for a FILE; here
// it is a vector.
static void no_flush(png_structp) {}

// Encodes `size` rows of RGBA pixels. libpng reports a failure by a long jump back here, so
// nothing in this frame needs its destructor run.
static bool encode_png(std::vector<png_bytep>& rows, uint32_t size, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If either structure cannot be made, info is null, so one test covers both;
    // png_destroy_write_struct accepts a null png.
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp gives 0 when first called and nonzero after libpng jumps back. It must stand before
    // the first call that can fail, and png and info must not change after it, or their values
    // would be undefined after the jump.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_png_bytes, no_flush);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 5, 5, status)) return status;
    std::vector<uint8_t> logo;
    const bool read = read_bytes(argv[1], logo);
    int32_t x0 = 0, y0 = 0, size = 0;
    const bool placed = read_whole_number(argv[2], 0, logo_width - 1, x0) == number_reading::whole &&
                        read_whole_number(argv[3], 0, logo_height - 1, y0) == number_reading::whole &&
                        read_whole_number(argv[4], 1, logo_height, size) == number_reading::whole;
    // The ranges above bound each number alone; the sums keep the square inside the logo. Row 10
    // with size 120 ends at 130 and fits, while size 121 does not.
    if (!read || !placed || logo.size() != 768 + logo_width * logo_height || x0 + size > logo_width ||
        y0 + size > logo_height) {
        report_fault(argv[1], 1, "not an 800 x 130 logo asset, or the square lies outside it");
        return finish_run();
    }
    std::vector<uint8_t> pixels;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = x0; x < x0 + size; ++x) {
            // Rows lie one after another behind the palette: column 3 of row 2 is byte 768 + 1600
            // + 3 = 2371.
            const uint8_t index = logo[768 + static_cast<size_t>(y) * logo_width + static_cast<size_t>(x)];
            // An index of at most 255 reaches byte 767 at the furthest, so the lookup stays within
            // the palette.
            const uint8_t* rgb = &logo[index * 3u];
            // Decided by colour and not by index, so any palette entry that is pure black becomes
            // transparent.
            const bool transparent = rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
            pixels.insert(pixels.end(), {rgb[0], rgb[1], rgb[2], static_cast<uint8_t>(transparent ? 0 : 255)});
        }
    }
    std::vector<png_bytep> rows;
    // Taken only once pixels is complete, because growing the vector could move its memory and
    // leave these pointers dangling.
    for (int y = 0; y < size; ++y) rows.push_back(pixels.data() + static_cast<size_t>(y) * size * 4);
    std::vector<uint8_t> png;
    if (!encode_png(rows, static_cast<uint32_t>(size), png) || !write_file(argv[5], png))
        report_fault(argv[5], 1, "cannot write the icon");
    return finish_run();
}
