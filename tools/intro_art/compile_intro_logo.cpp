// SPDX-License-Identifier: GPL-2.0-or-later
// compile_intro_logo: turns the intro logo's 8-bit indexed bitmap into the embedded asset: 768
// palette bytes and 800 x 130 pixel indices, top row first. The program draws the pixels without
// looking at any header, so everything it relies on is checked here and a fault stops the build.
#include <string>
#include <vector>

#include "tools/common/bytes.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/intro_art/art_asset.h"

// Checks an 8-bit bitmap in stages and rewrites it as palette and pixels. main makes sure the file
// is long enough for a header, check_header verifies the fields, and only then do read_palette and
// read_pixels follow the offsets found in it. Each stage reports all it finds before main looks at
// the fault count, so a later stage can rely on what an earlier one checked. finish_art_output
// writes nothing if any fault remains.
static const tool_description tool = {
    "compile_intro_logo", "LOGO.bmp OUTPUT.bin",
    "Checks the intro logo bitmap (800 x 130, 8 bits per pixel, uncompressed, the logo's four\n"
    "colours as palette entries 0..3 and no pixel beyond them) and writes the embedded asset:\n"
    "768 palette bytes, then 800 x 130 pixel indices, top row first.\n"};

constexpr int32_t logo_columns = 800;
constexpr int32_t logo_rows = 130;
// Tied to the shared colour list, so the palette check and the pixel check use the same limit.
constexpr int32_t colours_in_use = logo_colour_count;

static std::string logo_path;

// Reports a mismatch and returns, so a header with several wrong fields shows them all in one run.
static void expect_field(const std::vector<uint8_t>& bytes, size_t offset, int32_t size, uint32_t expected,
                         const char* name) {
    const uint32_t value = little_endian_at(bytes, offset, size);
    if (value != expected) {
        report_fault(logo_path, 1,
                     std::string(name) + " is " + std::to_string(value) + ", expected " + std::to_string(expected));
    }
}

// The header fields the pixels depend on; returns the number of palette entries the file holds.
static uint32_t check_header(const std::vector<uint8_t>& bytes) {
    // No length test is needed here: main has turned away files under 54 bytes, and the last field
    // read below ends at byte 50.
    if (bytes[0] != 'B' || bytes[1] != 'M')
        report_fault(logo_path, 1, "not a bitmap: the file does not begin with \"BM\"");
    const uint32_t info_size = little_endian_at(bytes, 14, 4);
    // The fields checked below belong to the 40-byte form of the header; a longer one keeps them
    // at the same offsets.
    if (info_size < 40)
        report_fault(logo_path, 1, "info header size is " + std::to_string(info_size) + ", expected at least 40");
    expect_field(bytes, 18, 4, logo_columns, "width");
    // A bitmap stored top-down has a negative height. Read as unsigned, -130 is 4294967166, so it
    // fails this test, as it must: read_pixels flips the rows.
    expect_field(bytes, 22, 4, logo_rows, "height (bottom-up rows)");
    expect_field(bytes, 26, 2, 1, "planes");
    expect_field(bytes, 28, 2, 8, "bits per pixel");
    expect_field(bytes, 30, 4, 0, "compression");
    const uint32_t used = little_endian_at(bytes, 46, 4);
    if (used > 256) report_fault(logo_path, 1, "colours used is " + std::to_string(used) + ", at most 256");
    // In this format a count of 0 means the full palette, 256 entries at 8 bits per pixel.
    return used == 0 ? 256 : used;
}

static std::vector<bmp_colour> read_palette(const std::vector<uint8_t>& bytes, uint32_t entries) {
    // The palette begins right behind the info header, whose size is counted from byte 14: with 40
    // bytes that is byte 54.
    const size_t start = 14 + little_endian_at(bytes, 14, 4);
    // Has all 256 entries from the start, so the first four can be compared below even if the file
    // holds fewer; those it lacks are black.
    std::vector<bmp_colour> palette(256, bmp_colour{0, 0, 0});
    // Tested before any entry is read. Four bytes per entry make a full palette 1024 bytes.
    if (start + entries * 4 > bytes.size()) {
        report_fault(logo_path, 1, "the palette runs past the end of the file");
        return palette;
    }
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t at = start + i * 4;  // blue, green, red, reserved
        // The file order is blue, green, red, so the bytes are taken backwards.
        palette[i] = bmp_colour{bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    for (int32_t i = 0; i < colours_in_use; ++i) {
        const bmp_colour& have = palette[static_cast<size_t>(i)];
        const bmp_colour& want = logo_colours[i];
        if (have.red != want.red || have.green != want.green || have.blue != want.blue) {
            report_fault(logo_path, 1,
                         "palette entry " + std::to_string(i) + " is (" + std::to_string(have.red) + ", " +
                             std::to_string(have.green) + ", " + std::to_string(have.blue) + "), expected (" +
                             std::to_string(want.red) + ", " + std::to_string(want.green) + ", " +
                             std::to_string(want.blue) + ")");
        }
    }
    return palette;
}

// Rows are stored bottom-up; each row of 800 bytes needs no padding.
static std::vector<uint8_t> read_pixels(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> pixels(static_cast<size_t>(logo_columns * logo_rows), 0);
    // The header names the place of the pixels itself, so a gap between palette and pixels does no
    // harm.
    const size_t start = little_endian_at(bytes, 10, 4);
    if (start + pixels.size() > bytes.size()) {
        report_fault(logo_path, 1,
                     "the pixels run past the end of the file (" + std::to_string(bytes.size()) + " bytes)");
        return pixels;
    }
    int32_t reported = 0;
    for (int32_t y = 0; y < logo_rows; ++y) {
        for (int32_t x = 0; x < logo_columns; ++x) {
            // Undoes the bottom-up order: row 0 of the asset is read from file row 129, which
            // begins 103200 bytes after start.
            const uint8_t index = bytes[start + static_cast<size_t>((logo_rows - 1 - y) * logo_columns + x)];
            // The count goes up only for a wrong index, and goes on past ten although only ten are
            // printed. With 25 wrong pixels, ten are listed and the line after the loop tells of
            // 15 more.
            if (index >= colours_in_use && ++reported <= 10) {
                report_fault(logo_path, 1,
                             "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has index " +
                                 std::to_string(index) + "; the logo uses indices 0..3");
            }
            // A wrong index is copied as well; the fault already counted keeps the asset from
            // being written.
            pixels[static_cast<size_t>(y * logo_columns + x)] = index;
        }
    }
    if (reported > 10) report_fault(logo_path, 1, std::to_string(reported - 10) + " more pixels have indices above 3");
    return pixels;
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 2, status)) return status;
    logo_path = argv[1];
    std::vector<uint8_t> bytes;
    if (!read_bytes(logo_path, bytes)) {
        report_fault(logo_path, 1, "cannot read the logo" + read_refusal());
    } else if (bytes.size() < 54) {
        report_fault(logo_path, 1,
                     "file length is " + std::to_string(bytes.size()) + " bytes, shorter than a bitmap header");
    }
    // Both faults above must end the run here, because check_header reads fixed offsets without
    // testing the length.
    if (fault_count() != 0) return finish_run();
    // The palette and pixels are found through the header, so they are read only once it is right.
    const uint32_t entries = check_header(bytes);
    // check_header has limited entries to 256 by now, which read_palette depends on when it fills
    // its 256 places.
    if (fault_count() != 0) return finish_run();
    const std::vector<bmp_colour> palette = read_palette(bytes, entries);
    const std::vector<uint8_t> pixels = read_pixels(bytes);
    return finish_art_output(logo_path, argv[2], palette_asset(palette, pixels));
}
