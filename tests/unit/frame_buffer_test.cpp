// SPDX-License-Identifier: GPL-2.0-or-later
// The colour table, the font's drawing copy, the background decoder and the per-frame copy.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/background_bitmap.h"
#include "assets/reader_font.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"

namespace {

// Pins the picture's data stages to exact values, from palette and font to decoded background and
// finished frame. Tests call build_colour_tables or decode_background themselves before reading
// the global arrays those fill, so none relies on another having run first. Expected colours are
// built as 0x00RRGGBB by a helper that does not mask, so each component must stay within 0..255.
uint32_t pack(int32_t red, int32_t green, int32_t blue) { return static_cast<uint32_t>(red << 16 | green << 8 | blue); }

TEST(ColourTable, NearWhiteStrokeInEveryVariant) {
    build_colour_tables();
    // Entry 7 of the reader palette is the main stroke (252, 254, 252).
    const uint32_t expected[11] = {0,
                                   pack(252, 254, 252),
                                   pack(252, 178, 176),
                                   pack(176, 254, 176),
                                   pack(176, 178, 252),
                                   pack(176, 178, 176),
                                   pack(252, 254, 176),
                                   pack(252, 178, 252),
                                   pack(176, 254, 252),
                                   pack(252, 203, 126),
                                   pack(252, 254, 126)};
    // Starts at 1 because slot 0 of expected is only filler that lets the variant number index the
    // array directly.
    for (int32_t v = 1; v <= 10; ++v) EXPECT_EQ(colour_table[7][v], expected[v]) << "variant " << v;
}

TEST(ColourTable, ScaledComponentsRoundTheExactProductHalvesToEven) {
    struct scaling {
        int32_t red, green, blue, variant;
        uint32_t expected;
        const char* why;
    };
    // The odd multiples of 5 catch a product rounded twice: 25 * 0.7 becomes 17.5 in double and
    // would then go to the even 18, while the exact product lies just below and must give 17.
    const scaling cases[] = {
        {0, 0, 255, 10, pack(0, 0, 128), "255 * 0.5 is a tie: up to the even 128"},
        {0, 0, 253, 10, pack(0, 0, 126), "253 * 0.5 is a tie: down to the even 126"},
        {0, 0, 253, 9, pack(0, 0, 126), "the panel value colour halves blue too"},
        {5, 5, 5, 5, pack(3, 3, 3), "the exact 5 * 0.7 lies below 3.5, though the double product is 3.5"},
        {25, 15, 45, 5, pack(17, 10, 31), "the same for every odd multiple of 5"},
        {255, 255, 255, 9, pack(255, 204, 128), "255 * 0.8 lies just above 204"},
        {253, 253, 253, 9, pack(253, 202, 126), "253 * 0.8 is 202.4"},
        {11, 22, 33, 1, pack(11, 22, 33), "plain keeps every component"},
        {100, 100, 100, 2, pack(100, 70, 70), "red keeps red"},
        {100, 100, 100, 3, pack(70, 100, 70), "green keeps green"},
        {100, 100, 100, 4, pack(70, 70, 100), "blue keeps blue"},
        {100, 100, 100, 6, pack(100, 100, 70), "yellow scales blue only"},
        {100, 100, 100, 7, pack(100, 70, 100), "purple scales green only"},
        {100, 100, 100, 8, pack(70, 100, 100), "cyan scales red only"},
    };
    for (const scaling& c : cases) EXPECT_EQ(colour_variant(c.red, c.green, c.blue, c.variant), c.expected) << c.why;
}

TEST(ColourTable, EntryZeroIsBlackAndColumnZeroStaysEmpty) {
    build_colour_tables();
    for (int32_t v = 0; v <= 10; ++v) EXPECT_EQ(colour_table[0][v], 0u) << "variant " << v;
    // Variants count from 1, so column 0 must hold zero for every palette entry, not just the
    // black one.
    for (int32_t p = 0; p < 256; ++p) EXPECT_EQ(colour_table[p][0], 0u) << "entry " << p;
}

TEST(ColourTable, EveryEntryMatchesThePalette) {
    build_colour_tables();
    // Checks how the table is filled, taking colour_variant as the reference; the rounding itself
    // is pinned by the scaling cases above.
    for (int32_t p = 0; p < 256; ++p) {
        const int32_t red = reader_palette[p * 3], green = reader_palette[p * 3 + 1], blue = reader_palette[p * 3 + 2];
        for (int32_t v = 1; v <= 10; ++v)
            ASSERT_EQ(colour_table[p][v], colour_variant(red, green, blue, v)) << "entry " << p << " variant " << v;
    }
}

TEST(FontCopy, TakesEveryPixelFromTheSecondOn) {
    // build_colour_tables also makes the font copy, so the marker has to be in place before the
    // call.
    font_pixels[0] = 77;  // the copy must not touch the first pixel
    build_colour_tables();
    EXPECT_EQ(font_pixels[0], 77);
    for (int32_t i = 1; i < font_height * font_width; ++i) ASSERT_EQ(font_pixels[i], reader_font[i]) << "pixel " << i;
}

// A bitmap file whose every stored pixel holds its own storage index (blue the low byte).
std::vector<uint8_t> numbered_bitmap() {
    // The 0xee filler stays in the header, so a decoder reading from a wrong offset picks up
    // values that match no expected index.
    std::vector<uint8_t> file(bitmap_file_size, 0xee);
    // The largest index, 479999, is 0x0752ff, so three bytes hold every index without loss and no
    // two pixels share a value.
    for (int32_t s = 0; s < frame_pixels; ++s) {
        file[static_cast<size_t>(bitmap_pixel_offset + s * 3)] = static_cast<uint8_t>(s);
        file[static_cast<size_t>(bitmap_pixel_offset + s * 3 + 1)] = static_cast<uint8_t>(s >> 8);
        file[static_cast<size_t>(bitmap_pixel_offset + s * 3 + 2)] = static_cast<uint8_t>(s >> 16);
    }
    return file;
}

TEST(DecodeBackground, StoredBottomRowFirstInBlueGreenRedOrder) {
    const std::vector<uint8_t> file = numbered_bitmap();
    // Static storage keeps this array of 480000 four-byte pixels, about 1.9 MB, off the stack.
    static uint32_t picture[frame_pixels];
    decode_bitmap_rows(file.data(), picture);
    struct placement {
        int32_t x, y, stored;
        const char* what;
    };
    const placement cases[] = {
        {0, 599, 0, "the first stored pixel (file offset 54) is the bottom-left one"},
        {799, 0, frame_pixels - 1, "the last three bytes are the top-right pixel"},
        {799, 599, 799, "the first stored row runs left to right"},
        {0, 0, 599 * 800, "the last stored row is the top one"},
        {123, 45, (599 - 45) * 800 + 123, "a pixel inside"},
    };
    for (const placement& c : cases)
        EXPECT_EQ(picture[c.y * frame_width + c.x], static_cast<uint32_t>(c.stored)) << c.what;
    // The named cases explain a failure, while this sweep leaves no pixel unchecked. Pixel 0 is x
    // 0, y 0 and must hold 599 * 800 = 479200, the start of the last stored row.
    for (int32_t i = 0; i < frame_pixels; ++i) {
        const int32_t x = i % frame_width, y = i / frame_width;
        ASSERT_EQ(picture[i], static_cast<uint32_t>((599 - y) * 800 + x)) << "pixel " << x << ", " << y;
    }
}

TEST(DecodeBackground, TheEmbeddedPictureCornersComeFromTheFileEnds) {
    decode_background();
    const uint8_t* first = background_bitmap + bitmap_pixel_offset;
    const uint8_t* last = background_bitmap + bitmap_file_size - 3;
    // Stored bytes run blue, green, red, so index 2 supplies red and index 0 blue.
    EXPECT_EQ(reader_background[599 * frame_width], pack(first[2], first[1], first[0]));
    EXPECT_EQ(reader_background[799], pack(last[2], last[1], last[0]));
}

TEST(CopyBackground, TheFrameHoldsExactlyTheBackground) {
    decode_background();
    // Gives each pixel its own value, from 0xffffff down to 0xf8ad00, so leftovers of an earlier
    // copy cannot make the comparison pass.
    for (int32_t i = 0; i < frame_pixels; ++i) frame_buffer[i] = 0x00ffffffu - static_cast<uint32_t>(i);
    copy_background();
    EXPECT_EQ(std::memcmp(frame_buffer, reader_background, sizeof frame_buffer), 0);
    // 0x00ffffff is what pixel 0 held before the copy, so a different background value there shows
    // that the copy really changed it.
    EXPECT_NE(reader_background[0], 0x00ffffffu) << "the comparison must see a real picture";
}

}  // namespace
