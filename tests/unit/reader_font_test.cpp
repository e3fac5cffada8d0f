// SPDX-License-Identifier: GPL-2.0-or-later
// The compiled reader font: palette, blank cells, ink in every glyph, box-drawing lines that
// leave each cell where its neighbours pick them up, and shades and blocks that fill exactly.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/reader_font.h"

namespace {

int32_t pixel(int32_t code, int32_t x, int32_t y) { return reader_font[y * 2048 + 1 + (code - 32) * 9 + x]; }

bool cell_has_ink(int32_t code) {
    for (int32_t y = 0; y < 12; ++y) {
        for (int32_t x = 0; x < 9; ++x) {
            if (pixel(code, x, y) != 0) return true;
        }
    }
    return false;
}

TEST(ReaderFont, PaletteHoldsTheEightGreysAndNothingElse) {
    const int32_t greys[8][3] = {{0, 0, 0},    {132, 130, 132}, {84, 82, 84},  {196, 194, 196},
                                 {28, 30, 28}, {188, 190, 188}, {100, 98, 68}, {252, 254, 252}};
    for (int32_t e = 0; e < 256; ++e) {
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(reader_palette[e * 3 + i], e < 8 ? greys[e][i] : 0) << "entry " << e << " component " << i;
        }
    }
}

TEST(ReaderFont, PixelsAreValues0To7AndTheUnusedColumnsAndCellsAreBlank) {
    for (int32_t i = 0; i < 24576; ++i) ASSERT_LE(reader_font[i], 7) << "pixel " << i;
    for (int32_t y = 0; y < 12; ++y) {
        EXPECT_EQ(reader_font[y * 2048], 0) << "column 0, row " << y;
        for (int32_t x = 2017; x < 2048; ++x) EXPECT_EQ(reader_font[y * 2048 + x], 0) << "column " << x;
    }
    EXPECT_FALSE(cell_has_ink(32));
    EXPECT_FALSE(cell_has_ink(255));
}

TEST(ReaderFont, EveryGlyphFrom33To254HasInkWithAFullStroke) {
    for (int32_t code = 33; code <= 254; ++code) {
        EXPECT_TRUE(cell_has_ink(code)) << "glyph " << code << " is blank";
        if (code >= 176 && code <= 178) continue;  // the shades are even fills of a grey
        bool stroke = false;
        for (int32_t y = 0; y < 12; ++y) {
            for (int32_t x = 0; x < 9; ++x) stroke = stroke || pixel(code, x, y) == 7;
        }
        EXPECT_TRUE(stroke) << "glyph " << code << " has no pixel of the main stroke";
    }
}

// Which way each box-drawing glyph's lines leave the cell: 0 none, 1 single, 2 double.
struct box_glyph {
    int32_t code, up, down, left, right;
};
constexpr box_glyph box_glyphs[] = {
    {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0}, {183, 0, 2, 1, 0}, {184, 0, 1, 2, 0},
    {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0}, {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0}, {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0},
    {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1}, {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1},
    {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2}, {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2},
    {203, 0, 2, 2, 2}, {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2}, {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1},
    {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1}, {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2}, {214, 0, 2, 0, 1},
    {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

// The inked positions along one edge of a cell: columns of the top or bottom row, rows of the
// left or right column. Matching sets on facing edges make neighbouring cells join.
std::set<int32_t> edge_ink(int32_t code, char edge) {
    std::set<int32_t> out;
    const int32_t length = (edge == 'u' || edge == 'd') ? 9 : 12;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t p = edge == 'u'   ? pixel(code, i, 0)
                          : edge == 'd' ? pixel(code, i, 11)
                          : edge == 'l' ? pixel(code, 0, i)
                                        : pixel(code, 8, i);
        if (p == 7) out.insert(i);
        EXPECT_TRUE(p == 0 || p == 7) << "glyph " << code << " has a shaded pixel on its edge";
    }
    return out;
}

TEST(ReaderFont, BoxDrawingLinesReachTheEdgesWhereTheyLeaveTheCell) {
    // Vertical lines cross the top and bottom edges on these columns, horizontal ones the side
    // edges on these rows; one set per kind, so every pair of neighbours meets seamlessly.
    const std::set<int32_t> columns[3] = {{}, {4}, {3, 5}};
    const std::set<int32_t> rows[3] = {{}, {5}, {4, 6}};
    for (const box_glyph& g : box_glyphs) {
        EXPECT_EQ(edge_ink(g.code, 'u'), columns[g.up]) << "glyph " << g.code << " top edge";
        EXPECT_EQ(edge_ink(g.code, 'd'), columns[g.down]) << "glyph " << g.code << " bottom edge";
        EXPECT_EQ(edge_ink(g.code, 'l'), rows[g.left]) << "glyph " << g.code << " left edge";
        EXPECT_EQ(edge_ink(g.code, 'r'), rows[g.right]) << "glyph " << g.code << " right edge";
    }
}

TEST(ReaderFont, StraightBoxLinesRunUnbrokenThroughTheCell) {
    struct line {
        int32_t code;
        std::set<int32_t> rows, columns;  // full rows and full columns of ink, nothing else
    };
    const line cases[] = {{196, {5}, {}},  {205, {4, 6}, {}},  {179, {}, {4}},    {186, {}, {3, 5}},
                          {197, {5}, {4}}, {216, {4, 6}, {4}}, {215, {5}, {3, 5}}};
    for (const line& l : cases) {
        for (int32_t y = 0; y < 12; ++y) {
            for (int32_t x = 0; x < 9; ++x) {
                const bool ink = l.rows.count(y) > 0 || l.columns.count(x) > 0;
                EXPECT_EQ(pixel(l.code, x, y), ink ? 7 : 0) << "glyph " << l.code << " at " << x << ", " << y;
            }
        }
    }
}

TEST(ReaderFont, ShadesAndBlocksFillTheirPartOfTheCellExactly) {
    struct fill {
        int32_t code, value, x0, x1, y0, y1;  // value inside x0..x1, y0..y1; 0 outside
    };
    const fill cases[] = {{176, 2, 0, 8, 0, 11}, {177, 1, 0, 8, 0, 11}, {178, 5, 0, 8, 0, 11}, {219, 7, 0, 8, 0, 11},
                          {220, 7, 0, 8, 6, 11}, {223, 7, 0, 8, 0, 5},  {221, 7, 0, 3, 0, 11}, {222, 7, 4, 8, 0, 11}};
    for (const fill& f : cases) {
        for (int32_t y = 0; y < 12; ++y) {
            for (int32_t x = 0; x < 9; ++x) {
                const bool inside = x >= f.x0 && x <= f.x1 && y >= f.y0 && y <= f.y1;
                EXPECT_EQ(pixel(f.code, x, y), inside ? f.value : 0) << "glyph " << f.code << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
