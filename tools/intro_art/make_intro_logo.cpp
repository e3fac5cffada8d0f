// Turns the intro logo's 8-bit indexed bitmap into the embedded asset: 768 palette bytes and
// 800 x 130 pixel indices, top row first. The program draws the pixels without looking at any
// header, so everything it relies on is checked here and a fault stops the build.
// Usage: make_intro_logo LOGO.bmp OUTPUT.bin
#include <cstdio>
#include <string>
#include <vector>

#include "art_io.h"

// Checks an 8-bit indexed bitmap and rewrites it as a palette followed by pixels. main loads the
// whole file, makes sure that the fixed headers are there, and then runs check_header,
// read_palette and read_pixels. The header has to pass first, because the other two rely on the
// format it confirms and find their data through offsets in it. Faults are collected through
// art_fault, which names logo_path, and the asset is written only when art_faults() is zero.
constexpr int32_t logo_columns = 800;
constexpr int32_t logo_rows = 130;
// Indices 0..3 are allowed. This sizes the colour table and bounds both the palette check and the
// pixel check; the fault texts spell out the 3 themselves.
constexpr int32_t colours_in_use = 4;

// The colours the logo is drawn in; index 0 is the transparent black.
static const art_rgb logo_colours[colours_in_use] = {{0, 0, 0}, {252, 254, 252}, {220, 86, 84}, {172, 2, 4}};

static std::string logo_path;

// Starts at the last byte, the most significant one, and shifts the others in below it: the bytes
// 32, 3, 0, 0 give 3 x 256 + 32 = 800. Nothing is checked against the length here, so the caller
// must know that the field lies inside the file.
static uint32_t little_endian(const std::vector<uint8_t>& bytes, size_t offset, int32_t size) {
    uint32_t value = 0;
    for (int32_t i = size - 1; i >= 0; --i) value = value << 8 | bytes[offset + static_cast<size_t>(i)];
    return value;
}

static void expect_field(const std::vector<uint8_t>& bytes, size_t offset, int32_t size, uint32_t expected,
                         const char* name) {
    const uint32_t value = little_endian(bytes, offset, size);
    if (value != expected) {
        art_fault(logo_path, 1, std::string(name) + " is " + std::to_string(value) + ", expected " + std::to_string(expected));
    }
}

// The header fields the pixels depend on; returns the number of palette entries the file holds.
static uint32_t check_header(const std::vector<uint8_t>& bytes) {
    // The furthest byte read in this function is 49, the end of the colours-used field, so main's
    // check for 54 bytes must come first.
    if (bytes[0] != 'B' || bytes[1] != 'M') art_fault(logo_path, 1, "not a bitmap: the file does not begin with \"BM\"");
    const uint32_t info_size = little_endian(bytes, 14, 4);
    // Longer info headers are accepted, since read_palette uses this size to find where the
    // palette starts.
    if (info_size < 40) art_fault(logo_path, 1, "info header size is " + std::to_string(info_size) + ", expected at least 40");
    expect_field(bytes, 18, 4, logo_columns, "width");
    // A top-down bitmap stores a negative height, which read as unsigned is not 130 and so is
    // refused; read_pixels depends on the bottom-up order.
    expect_field(bytes, 22, 4, logo_rows, "height (bottom-up rows)");
    expect_field(bytes, 26, 2, 1, "planes");
    expect_field(bytes, 28, 2, 8, "bits per pixel");
    expect_field(bytes, 30, 4, 0, "compression");
    const uint32_t used = little_endian(bytes, 46, 4);
    if (used > 256) art_fault(logo_path, 1, "colours used is " + std::to_string(used) + ", at most 256");
    // In an 8-bit bitmap a count of 0 stands for the full 256 colours.
    return used == 0 ? 256 : used;
}

static std::vector<art_rgb> read_palette(const std::vector<uint8_t>& bytes, uint32_t entries) {
    // With a 40-byte info header the palette starts at 54, and 256 entries of 4 bytes end at 1078.
    const size_t start = 14 + little_endian(bytes, 14, 4);
    // The result has 256 entries whatever the file holds; those it does not give stay black.
    std::vector<art_rgb> palette(256, art_rgb{0, 0, 0});
    if (start + entries * 4 > bytes.size()) {
        art_fault(logo_path, 1, "the palette runs past the end of the file");
        return palette;
    }
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t at = start + i * 4;  // blue, green, red, reserved
        palette[i] = art_rgb{bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    // Only the colours the logo uses are compared; later entries are taken over as they are.
    for (int32_t i = 0; i < colours_in_use; ++i) {
        const art_rgb& have = palette[static_cast<size_t>(i)];
        const art_rgb& want = logo_colours[i];
        if (have.red != want.red || have.green != want.green || have.blue != want.blue) {
            art_fault(logo_path, 1, "palette entry " + std::to_string(i) + " is (" + std::to_string(have.red) + ", " +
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
    // The file states where its pixels begin, so a gap behind the palette does no harm.
    const size_t start = little_endian(bytes, 10, 4);
    if (start + pixels.size() > bytes.size()) {
        art_fault(logo_path, 1, "the pixels run past the end of the file (" + std::to_string(bytes.size()) + " bytes)");
        return pixels;
    }
    int32_t reported = 0;
    for (int32_t y = 0; y < logo_rows; ++y) {
        for (int32_t x = 0; x < logo_columns; ++x) {
            // Turns the picture over: y = 0 reads stored row 129, which starts 129 x 800 = 103200
            // bytes into the pixels.
            const uint8_t index = bytes[start + static_cast<size_t>((logo_rows - 1 - y) * logo_columns + x)];
            // The count goes up only for a bad index, as && skips the right side otherwise. With
            // 25 bad pixels, ten get a fault of their own and the summary below reports 15 more.
            if (index >= colours_in_use && ++reported <= 10) {
                art_fault(logo_path, 1, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has index " +
                                            std::to_string(index) + "; the logo uses indices 0..3");
            }
            pixels[static_cast<size_t>(y * logo_columns + x)] = index;
        }
    }
    if (reported > 10) art_fault(logo_path, 1, std::to_string(reported - 10) + " more pixels have indices above 3");
    return pixels;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_intro_logo LOGO.bmp OUTPUT.bin\n");
        return 2;
    }
    logo_path = argv[1];
    std::vector<uint8_t> bytes;
    if (!read_binary(logo_path, bytes)) {
        art_fault(logo_path, 1, "cannot read the logo");
        return 1;
    }
    // 54 bytes are the 14-byte file header and the smallest accepted info header of 40.
    if (bytes.size() < 54) {
        art_fault(logo_path, 1, "file length is " + std::to_string(bytes.size()) + " bytes, shorter than a bitmap header");
        return 1;
    }
    const uint32_t entries = check_header(bytes);
    // With a faulty header the palette and pixel offsets mean nothing, so reading ends here.
    if (art_faults() != 0) return 1;
    const std::vector<art_rgb> palette = read_palette(bytes, entries);
    const std::vector<uint8_t> pixels = read_pixels(bytes);
    // Asked only after both reads, so that one run reports palette and pixel faults together.
    if (art_faults() != 0) return 1;
    if (!write_binary(argv[2], palette_asset(palette, pixels))) {
        art_fault(logo_path, 1, std::string("cannot write ") + argv[2]);
        return 1;
    }
    return 0;
}
