// SPDX-License-Identifier: GPL-2.0-or-later
// Translucent boxes: integer blending with truncation, inclusive extents, repeated tinting.
#include <gtest/gtest.h>

#include "gfx/boxes.h"
#include "gfx/frame_buffer.h"

namespace {

void fill_frame(uint32_t colour) {
    for (uint32_t& pixel : frame_buffer) pixel = colour;
}

TEST(BlendBox, MixesEachComponentAndTruncates) {
    struct blend {
        uint32_t old_pixel;
        int32_t opacity, red, green, blue;
        uint32_t expected;
        const char* why;
    };
    // Old pixel 0x102030 at opacity 70 shows the sum: red is (250 * 70 + 16 * 186) / 256 = 79.98,
    // cut to 79 = 0x4f; rounding would give 0x50.
    const blend cases[] = {
        {0x000000, 125, 255, 255, 255, 0x7c7c7c, "31,875 / 256 is 124.5: truncated to 124"},
        {0xffffff, 125, 255, 255, 255, 0xffffff, "white over white stays white"},
        {0x00ff00, 125, 255, 0, 255, 0x7c827c, "green keeps 131/256 of 255 = 130; red and blue do not carry"},
        {0xff00ff, 100, 0, 255, 0, 0x9b639b, "each field mixes on its own"},
        {0x102030, 70, 250, 100, 100, 0x4f323e, "the scroll thumb's colour"},
        {0xffffff, 127, 0, 0, 0, 0x808080, "the old pixel keeps 129/256 at the highest opacity"},
    };
    for (const blend& c : cases) {
        frame_buffer[0] = c.old_pixel;
        // Width and height 0 still cover one pixel, because extents are inclusive, so setting
        // frame_buffer[0] is enough for each case.
        blend_box(0, 0, 0, 0, c.opacity, c.red, c.green, c.blue);
        EXPECT_EQ(frame_buffer[0], c.expected) << c.why;
    }
}

TEST(BlendBox, CoversWidthPlusOneColumnsAndHeightPlusOneRows) {
    fill_frame(0x000000);
    blend_box(100, 200, 13, 30, 125, 255, 255, 255);
    // The bounds start outside the frame, so the first changed pixel replaces all four.
    int32_t changed = 0, left = 800, right = -1, top = 600, bottom = -1;
    for (int32_t i = 0; i < frame_pixels; ++i) {
        // On black, white at opacity 125 gives 124 per component, so a nonzero pixel is one the
        // box touched.
        if (frame_buffer[i] == 0) continue;
        ++changed;
        left = std::min(left, i % frame_width);
        right = std::max(right, i % frame_width);
        top = std::min(top, i / frame_width);
        bottom = std::max(bottom, i / frame_width);
    }
    // Columns 100 to 113 and rows 200 to 230 hold 434 pixels; with the four edges below, this
    // count leaves no room for holes or strays.
    EXPECT_EQ(changed, 14 * 31);
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 113);
    EXPECT_EQ(top, 200);
    EXPECT_EQ(bottom, 230);
}

TEST(BlendBox, OpacityZeroLeavesEveryPixel) {
    for (int32_t i = 0; i < frame_pixels; ++i) frame_buffer[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00ffffffu;
    // Inclusive extents of 799 and 599 reach the last column and row. At opacity 0 the formula is
    // p * 256 / 256, which returns p exactly.
    blend_box(0, 0, 799, 599, 0, 255, 0, 255);
    for (int32_t i = 0; i < frame_pixels; ++i)
        ASSERT_EQ(frame_buffer[i], static_cast<uint32_t>(i * 2654435761u) & 0x00ffffffu) << "pixel " << i;
}

TEST(BlendBox, ASecondBoxBlendsOverTheFirst) {
    fill_frame(0x000000);
    blend_box(10, 10, 5, 5, 125, 255, 255, 255);
    // Pixel (12, 12) lies inside the box, which covers 10 to 15 both ways.
    EXPECT_EQ(frame_buffer[12 * frame_width + 12], 0x7c7c7cu);
    blend_box(10, 10, 5, 5, 125, 255, 255, 255);
    // (255 * 125 + 124 * 131) / 256 = 187.9: the second box reads the tinted frame.
    EXPECT_EQ(frame_buffer[12 * frame_width + 12], 0xbbbbbbu);
}

}  // namespace
