// SPDX-License-Identifier: GPL-2.0-or-later
// The intro scene: the fixed and swinging bars' rows and colours, their painter's order against
// the logo and line 1, the logo's placement and halves, and the centring of the five lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "intro/intro_text.h"
#include "intro/scene.h"
#include "intro_fixture.h"
#include "program/lifecycle.h"

using namespace intro_fixture;

namespace {

// What each row in from..to must look like: a band's colour over columns 50..749 and nothing
// written beside them, or nothing at all between the bands.
void expect_bands(const std::vector<band>& bands, int32_t from, int32_t to, const std::string& name) {
    for (int32_t y = from; y <= to; ++y) {
        const uint32_t expected = band_colour(bands, y);
        for (const int32_t x : {50, 400, 749})
            EXPECT_EQ(pixel(x, y), expected) << name << ", row " << y << ", column " << x;
        EXPECT_EQ(pixel(49, y), untouched) << name << ", row " << y;
        EXPECT_EQ(pixel(750, y), untouched) << name << ", row " << y;
    }
}

// Whether line 1, centred at row 185, has ink at screen pixel (x, y).
bool line_one_ink(int32_t x, int32_t y) {
    const int32_t n = static_cast<int32_t>(intro_lines[1].size());
    const int32_t column = x - (800 - 16 * n) / 2;
    if (y < 185 || y > 200 || column < 0 || column >= 16 * n) return false;
    const int32_t code = static_cast<unsigned char>(intro_lines[1][static_cast<size_t>(column / 16)]);
    return intro_font_palette[intro_font[(y - 185) * intro_font_width + 16 * (code - 32) + column % 16]] != 0;
}

// A scene with nothing but the bars: a blank logo and empty lines.
void blank_scene() {
    std::memset(logo_image, 0, sizeof logo_image);
    std::memset(logo_palette, 0, sizeof logo_palette);
    for (std::string& line : intro_lines) line.clear();
}

}  // namespace

TEST(IntroScene, FixedBarsHaveTheirRowsAndColours) {
    fill_frame();
    draw_intro_bars();
    const std::vector<band> bars = {
        {390, 392, 0xaa0000}, {393, 396, 0xdd5555}, {397, 403, 0xffffff}, {404, 407, 0xdd5555}, {408, 410, 0xaa0000},
        {430, 432, 0x0000aa}, {433, 436, 0x5555dd}, {437, 443, 0xffffff}, {444, 447, 0x5555dd}, {448, 450, 0x0000aa},
    };
    expect_bands(bars, 380, 460, "fixed bars");
    EXPECT_EQ(written_rows().size(), 42u);
}

TEST(IntroScene, SwingingBarsStartAtTheRoundedWave) {
    blank_scene();
    struct wave_case {
        double wave;
        int32_t top;
    };
    // Halves go to the even neighbour.
    const wave_case cases[] = {{45.0, 45}, {215.0, 215}, {45.5, 46}, {46.5, 46}, {130.4, 130}, {130.6, 131}};
    for (const wave_case& c : cases) {
        for (const int32_t rising : {0, 1}) {
            intro_wave = c.wave;
            wave_increasing = rising;
            fill_frame();
            draw_intro_scene();
            const std::string name = "wave " + std::to_string(c.wave) + (rising ? " rising" : " falling");
            expect_bands(wave_bands(c.top), c.top - 2, c.top + 50, name);
            EXPECT_EQ(written_rows().size(), 49u) << name;
        }
    }
}

TEST(IntroScene, SwingingBarsCoverTheLogoAndLineOneOnlyWhileRising) {
    prepare_logo();
    prepare_intro_font();
    assign_normal_intro_texts();
    intro_wave = 150.0;  // rows 150..198: across the logo's foot and line 1 (rows 185..200)
    const std::vector<band> wave = wave_bands(150);
    for (const int32_t rising : {1, 0}) {
        wave_increasing = rising;
        fill_frame();
        draw_intro_scene();
        int32_t logo_shown = 0;
        int32_t line_shown = 0;
        for (int32_t y = 150; y <= 198; ++y) {
            for (int32_t x = 50; x <= 749; ++x) {
                uint32_t expected = band_colour(wave, y);
                if (!rising && logo_colour_at(x, y, 0) != 0) {
                    expected = logo_colour_at(x, y, 0);
                    ++logo_shown;
                }
                if (!rising && line_one_ink(x, y)) {
                    expected = 0xffffff;
                    ++line_shown;
                }
                ASSERT_EQ(pixel(x, y), expected)
                    << (rising ? "rising" : "falling") << ", row " << y << ", column " << x;
            }
        }
        if (!rising) {
            EXPECT_GT(logo_shown, 1000);
            EXPECT_GT(line_shown, 300);
        }
    }
}

TEST(IntroScene, TheLogoShowsItsChosenHalfAtRows105To169) {
    // Runs of 16 of each index 0..3, shifted from row to row, so columns and halves differ.
    for (int32_t r = 0; r < 130; ++r) {
        for (int32_t c = 0; c < 800; ++c) logo_image[r * 800 + c] = static_cast<uint8_t>((c / 16 + r) % 4);
    }
    logo_palette[1] = 0x111111;
    logo_palette[2] = 0x222222;
    logo_palette[3] = 0x333333;
    // Entry 0 is black, so transparent, in our logo; a colour there is drawn like any other.
    for (const uint32_t entry_0 : {0x000000u, 0x444444u}) {
        logo_palette[0] = entry_0;
        for (const int32_t alternate : {0, 1}) {
            alternate_set = alternate;
            fill_frame();
            draw_logo(50, 105);
            const int32_t half = alternate ? 65 : 0;
            for (int32_t y = 105; y <= 169; ++y) {
                for (int32_t x = 49; x <= 749; ++x) {
                    const uint32_t colour = logo_palette[logo_image[(half + y - 105) * 800 + x + 1]];
                    const uint32_t expected = colour == 0 ? untouched : colour;
                    ASSERT_EQ(pixel(x, y), expected) << "alternate " << alternate << ", row " << y << ", column " << x;
                }
                EXPECT_EQ(pixel(48, y), untouched);
                EXPECT_EQ(pixel(750, y), untouched);
            }
            EXPECT_EQ(written_rows().front(), 105);
            EXPECT_EQ(written_rows().back(), 169);
        }
    }
}

TEST(IntroScene, EveryLineIsCentredOnColumn400AtItsRowAndInItsColour) {
    blank_scene();
    intro_wave = 45.0;  // the swinging bars keep to rows 45..93
    wave_increasing = 0;
    // Ink on both edge columns of the cell's top row, so the first and last drawn columns show.
    use_single_glyph('A', [](int32_t j, int32_t r) { return r == 0 && (j == 0 || j == 15); });
    struct line_case {
        int32_t line;
        size_t length;
        int32_t row;
        uint32_t colour;
        int32_t first, last;
    };
    const line_case cases[] = {
        {1, 41, 185, 0xffffff, 72, 727}, {2, 9, 370, 0xffffff, 328, 471}, {3, 44, 394, 0x000000, 48, 751},
        {4, 2, 434, 0x000000, 384, 415}, {5, 1, 524, 0xffffff, 392, 407},
    };
    for (const line_case& c : cases) intro_lines[c.line] = std::string(c.length, 'A');
    fill_frame();
    draw_intro_scene();
    for (const line_case& c : cases) {
        const std::vector<int32_t> columns = written_columns(c.row);
        ASSERT_EQ(columns.size(), 2 * c.length) << "line " << c.line;
        EXPECT_EQ(columns.front(), c.first) << "line " << c.line;
        EXPECT_EQ(columns.back(), c.last) << "line " << c.line;
        EXPECT_EQ(columns.front() + columns.back(), 799) << "line " << c.line;
        EXPECT_EQ(pixel(c.first, c.row), c.colour) << "line " << c.line;
    }
}
