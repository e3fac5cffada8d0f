// SPDX-License-Identifier: GPL-2.0-or-later
// The intro scene: the logo, the fixed red and blue bars, the swinging green bars and the
// five centred lines, drawn in the order that makes the green bars pass in front or behind.
#include "intro/scene.h"

#include <cmath>
#include <cstring>

#include "assets/intro_logo_asset.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "intro/intro_text.h"

uint8_t logo_image[logo_width * logo_height];  // written by prepare_logo
uint32_t logo_palette[256];                    // written by prepare_logo
double intro_wave = 70.0;                      // the first frame compares its swing with 70.0
double intro_wave_previous = 0.0;              // set before use, by swing_intro_wave
int32_t wave_increasing = 0;                   // likewise

static_assert(sizeof intro_logo_asset == 768 + sizeof logo_image, "the logo asset is a palette and 800 x 130 pixels");

constexpr int32_t bar_left = 50;        // every bar row is a run of 700 pixels, columns 50..749
constexpr int32_t bar_length = 700;     // so each bar row ends at column 749
constexpr int32_t logo_top = 105;       // the logo covers screen rows 105..169
constexpr int32_t half_rows = 65;       // rows 0..64 the normal logo, 65..129 the alternate one
constexpr int32_t shown_columns = 701;  // logo columns 50..750 are shown, at screen columns 49..749

constexpr uint32_t white = 0xffffff;  // the bars' colours: white cores, dark and light stripes
constexpr uint32_t red_dark = 0xaa0000, red_light = 0xdd5555;
constexpr uint32_t blue_dark = 0x0000aa, blue_light = 0x5555dd;
constexpr uint32_t green_dark = 0x00aa00, green_light = 0x55dd55;

// Rows of the swinging group, symmetric about row 24.
// clang-format off
static const uint32_t wave_rows[49] = {
    green_dark,  green_dark,  green_dark,  green_light, green_light, green_light, green_dark,
    green_dark,  green_dark,  green_light, green_light, green_light, green_light, green_light,
    green_light, white,       white,       white,       green_light, green_light, green_light,
    white,       white,       white,       white,       white,       white,       white,
    green_light, green_light, green_light, white,       white,       white,       green_light,
    green_light, green_light, green_light, green_light, green_light, green_dark,  green_dark,
    green_dark,  green_light, green_light, green_light, green_dark,  green_dark,  green_dark};
// clang-format on

// One fixed bar of 21 rows: dark edges, light bands, a white middle.
static uint32_t fixed_bar_colour(int32_t r, uint32_t dark, uint32_t light) {
    if (r <= 2 || r >= 18) return dark;
    if (r <= 6 || r >= 14) return light;
    return white;
}

static void fill_bar_row(int32_t y, uint32_t colour) {
    uint32_t* row = frame_buffer + y * frame_width + bar_left;
    for (int32_t i = 0; i < bar_length; ++i) row[i] = colour;
}

void prepare_logo() {
    expand_palette(intro_logo_asset, logo_palette);
    std::memcpy(logo_image, intro_logo_asset + 768, sizeof logo_image);
    intro_wave = 70.0;
}

// A sine of the clock, not of the frame count, so the swing keeps its pace at any frame rate.
void swing_intro_wave(double t) {
    intro_wave_previous = intro_wave;
    intro_wave = std::sin(t * 4.0) * 85.0 + 130.0;
    wave_increasing = intro_wave > intro_wave_previous ? 1 : 0;
}

void draw_intro_bars() {
    for (int32_t r = 0; r < 21; ++r) {
        fill_bar_row(390 + r, fixed_bar_colour(r, red_dark, red_light));
        fill_bar_row(430 + r, fixed_bar_colour(r, blue_dark, blue_light));
    }
}

void draw_wave_bars(int32_t y) {
    for (int32_t r = 0; r < 49; ++r) fill_bar_row(y + r, wave_rows[r]);
}

// Draws count logo pixels: palette colours over the frame, except where they are black.
static void draw_logo_pixels(const uint8_t* source, uint32_t* target, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        const uint32_t colour = logo_palette[source[k]];
        const uint32_t keep = 0u - static_cast<uint32_t>(colour == 0);  // all ones where transparent
        target[k] = (target[k] & keep) | colour;  // no branch: the stripes would defeat prediction
    }
}

// The logo's columns 50..750 land one column to the left of x + k; black pixels let through
// what is already drawn. When index 0 is transparent, as in our logo, a run of eight 0s is
// passed over without looking anything up; that is a third of the logo.
void draw_logo(int32_t x, int32_t y) {
    const int32_t h = alternate_set == 1 ? half_rows : 0;
    const bool zero_is_transparent = logo_palette[0] == 0;
    for (int32_t r = 0; r < half_rows; ++r) {
        const uint8_t* source = logo_image + (h + r) * logo_width + 50;
        uint32_t* target = frame_buffer + (y + r) * frame_width + x - 1;
        int32_t k = 0;
        for (; k + 8 <= shown_columns; k += 8) {
            uint64_t eight;
            std::memcpy(&eight, source + k, sizeof eight);
            if (!zero_is_transparent || eight != 0) draw_logo_pixels(source + k, target + k, 8);
        }
        draw_logo_pixels(source + k, target + k, shown_columns - k);
    }
}

static void draw_line(int32_t i, int32_t y, uint32_t colour) {
    const int32_t n = static_cast<int32_t>(intro_lines[i].size());
    draw_intro_text(intro_lines[i], (800 - 16 * n) / 2, y, colour);
}

// While intro_wave grows the bars move down the screen and are drawn last, over the logo and
// line 1; otherwise they are drawn first and the logo and line 1 lie over them.
void draw_intro_scene() {
    const int32_t yw = static_cast<int32_t>(std::lrint(intro_wave));
    if (wave_increasing == 1) {
        draw_logo(50, logo_top);
        draw_line(1, 185, white);
        draw_wave_bars(yw);
    } else {
        draw_wave_bars(yw);
        draw_logo(50, logo_top);
        draw_line(1, 185, white);
    }
    draw_line(2, 370, white);
    draw_line(3, 394, 0x000000);
    draw_line(4, 434, 0x000000);
    draw_line(5, 524, white);
}
