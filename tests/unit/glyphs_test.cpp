// SPDX-License-Identifier: GPL-2.0-or-later
// Glyph and string drawing: opaque and transparent cells, the 9-pixel advance with its gaps
// for control codes, and clipping cut pixel by pixel. Every test compares the whole frame with
// one built from the embedded font, so a stray write anywhere fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/reader_font.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "gfx/glyphs.h"

namespace {

constexpr uint32_t marker = 0x123456;  // what the frame holds where nothing was drawn

struct clip {
    int32_t x_min, x_max, y_min, y_max;
};
constexpr clip whole_frame{0, 799, 0, 599};

int32_t column_of(int32_t code) { return 1 + (code - 32) * 9; }

class Glyphs : public ::testing::Test {
protected:
    void SetUp() override {
        build_colour_tables();
        std::fill(std::begin(frame_buffer), std::end(frame_buffer), marker);
        expected.assign(std::begin(frame_buffer), std::end(frame_buffer));
    }

    // The cell of code at (x, y) as the drawing should leave it, read from the embedded font.
    void expect_cell(int32_t code, int32_t x, int32_t y, int32_t variant, clip c = whole_frame) {
        for (int32_t r = 0; r < 12; ++r) {
            for (int32_t k = 0; k < 9; ++k) {
                const int32_t px = x + k, py = y + r;
                if (px < c.x_min || px > c.x_max || py < c.y_min || py > c.y_max) continue;
                const uint8_t p = reader_font[r * 2048 + column_of(code) + k];
                if (variant >= 9 && p == 0) continue;
                expected[static_cast<size_t>(py * 800 + px)] = colour_table[p][variant];
            }
        }
    }

    // Pixels that differ, as "(x, y)" texts; empty when the frame is as expected.
    std::vector<std::string> differences() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < frame_pixels && out.size() < 10; ++i) {
            if (frame_buffer[i] != expected[static_cast<size_t>(i)]) {
                out.push_back("(" + std::to_string(i % 800) + ", " + std::to_string(i / 800) + ")");
            }
        }
        return out;
    }

    std::vector<uint32_t> expected;
};

TEST_F(Glyphs, CellsAreOpaqueInTextColoursAndTransparentInPanelColours) {
    struct drawn {
        int32_t code, variant;
    };
    const drawn cases[] = {{'A', 1}, {'g', 2}, {'W', 3},  {'@', 4}, {130, 5}, {201, 6}, {178, 7},
                           {'Q', 8}, {'A', 9}, {'y', 10}, {' ', 1}, {' ', 9}, {255, 4}, {255, 10}};
    for (const drawn& d : cases) {
        SetUp();
        draw_glyph(100, 50, column_of(d.code), 0, 799, 0, 599, d.variant);
        expect_cell(d.code, 100, 50, d.variant);
        EXPECT_EQ(differences(), std::vector<std::string>{}) << "code " << d.code << " variant " << d.variant;
    }
}

TEST_F(Glyphs, AnOpaqueSpaceIsABlackBoxAndATransparentOneLeavesThePicture) {
    draw_glyph(10, 20, column_of(' '), 0, 799, 0, 599, 3);
    draw_glyph(30, 20, column_of(' '), 0, 799, 0, 599, 10);
    for (int32_t r = 0; r < 12; ++r) {
        for (int32_t k = 0; k < 9; ++k) {
            EXPECT_EQ(frame_buffer[(20 + r) * 800 + 10 + k], 0u);
            EXPECT_EQ(frame_buffer[(20 + r) * 800 + 30 + k], marker);
        }
    }
}

TEST_F(Glyphs, TextAdvancesNinePixelsAndControlCodesLeaveAGap) {
    struct line {
        std::string text;
        int32_t variant;
    };
    const line cases[] = {{"AB", 1},
                          {std::string("A\x01"
                                       "B",
                                       3),
                           10},
                          {std::string("\0Z", 2), 5},
                          {std::string("x\x1f\x1fy", 4), 7},
                          {"\xff\xb2\xc9", 8},
                          {"", 1}};
    for (const line& l : cases) {
        SetUp();
        draw_text(40, 300, l.text, 0, 799, 0, 599, l.variant);
        for (size_t i = 0; i < l.text.size(); ++i) {
            const int32_t code = static_cast<uint8_t>(l.text[i]);
            if (code >= 32) expect_cell(code, 40 + 9 * static_cast<int32_t>(i), 300, l.variant);
        }
        EXPECT_EQ(differences(), std::vector<std::string>{}) << "text of " << l.text.size() << " bytes";
    }
}

TEST_F(Glyphs, ClipBoundsCutCellsPixelByPixel) {
    // The cell of '#' at (200, 100) covers columns 200..208 and rows 100..111.
    const clip cases[] = {
        {200, 208, 100, 111},  // exactly the cell
        {203, 799, 0, 599},    // left columns cut
        {0, 205, 0, 599},      // right columns cut
        {0, 799, 104, 599},    // top rows cut
        {0, 799, 0, 108},      // bottom rows cut
        {201, 207, 101, 110},  // one pixel off every side
        {204, 204, 105, 105},  // a single pixel
        {209, 799, 0, 599},    // wholly right of the bound
        {0, 199, 0, 599},      // wholly left
        {0, 799, 112, 599},    // wholly below
        {0, 799, 0, 99},       // wholly above
    };
    for (int32_t variant : {1, 9}) {
        for (const clip& c : cases) {
            SetUp();
            draw_glyph(200, 100, column_of('#'), c.x_min, c.x_max, c.y_min, c.y_max, variant);
            expect_cell('#', 200, 100, variant, c);
            EXPECT_EQ(differences(), std::vector<std::string>{})
                << "clip " << c.x_min << ".." << c.x_max << ", " << c.y_min << ".." << c.y_max << " variant "
                << variant;
        }
    }
}

TEST_F(Glyphs, AStringIsClippedAcrossItsCells) {
    // A page line running past the right edge of its box and starting above its top.
    const clip box{24, 752, 169, 555};
    draw_text(700, 160, "Clipped page line", box.x_min, box.x_max, box.y_min, box.y_max, 6);
    const std::string text = "Clipped page line";
    for (size_t i = 0; i < text.size(); ++i) {
        expect_cell(static_cast<uint8_t>(text[i]), 700 + 9 * static_cast<int32_t>(i), 160, 6, box);
    }
    EXPECT_EQ(differences(), std::vector<std::string>{});
    EXPECT_EQ(frame_buffer[169 * 800 + 753], marker);
    EXPECT_EQ(frame_buffer[168 * 800 + 700], marker);
}

}  // namespace
