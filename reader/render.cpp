// Drawing the loaded page: text lines in their colours, rules and bars from heading tags.
#include "reader/render.h"

#include <bit>
#include <cmath>
#include <string>

#include "frame/lifecycle.h"
#include "gfx/frame_buffer.h"
#include "gfx/glyphs.h"
#include "reader/page.h"

constexpr int32_t text_left = page_box_left + 5;    // 29: 80 cells end at 748, inside the box
constexpr int32_t line_pitch = 12;
constexpr int32_t run_left = page_box_left + 1;     // rules and bars cover columns 25..751
constexpr int32_t run_length = page_box_width - 1;  // 727
constexpr int32_t fade_length = 250;                // the fading rules climb over 250 pixels
constexpr uint32_t red_unit = 0x010000;
constexpr uint32_t green_unit = 0x000100;
constexpr uint32_t blue_unit = 0x000001;

// Most lines fail on the first character or the length, so text lines cost two comparisons.
int32_t heading_number(const std::string& line) {
    const size_t length = line.size();
    if ((length != 4 && length != 5) || line[0] != '<' || line[1] != 'H' || line[length - 1] != '>') {
        return 0;
    }
    if (length == 4) {
        return line[2] >= '1' && line[2] <= '9' ? line[2] - '0' : 0;
    }
    return line[2] == '1' && line[3] >= '0' && line[3] <= '3' ? 10 + (line[3] - '0') : 0;
}

// Rules and bars share one test: only rows strictly inside the box, never its edge rows.
static bool row_inside(int32_t row) { return row > page_box_top && row < page_box_bottom; }

static uint32_t* run_start(int32_t row) { return frame_buffer + row * frame_width + run_left; }

static void draw_white_rule(int32_t row) {
    uint32_t* pixel = run_start(row);
    for (int32_t k = 0; k < run_length; ++k) {
        pixel[k] = 0xffffff;
    }
}

// Climbs 1..250, holds, then falls from 249 to 2 over the last 248 pixels.
static void draw_fading_rule(int32_t row, uint32_t unit) {
    uint32_t* pixel = run_start(row);
    int32_t v = 0;
    for (int32_t k = 0; k < run_length; ++k) {
        if (k < fade_length) ++v;
        if (k > page_box_width - fade_length) --v;
        pixel[k] = static_cast<uint32_t>(v) * unit;
    }
}

static uint32_t rainbow_level(double value) { return static_cast<uint32_t>(std::lrint(value)); }

// Adding and taking away 1.5 * 2^52 rounds a value below 2^51 to the nearest integer, halves
// to even under the default rounding mode, exactly as std::nearbyint does, without a call.
constexpr double rounding_shift = 6755399441055744.0;

// The rainbow's channels: red, green and blue take 124 sin(rate t) + 125, rounded.
constexpr double rainbow_rate[3] = {0.002, 0.003, 0.001};
constexpr int32_t rainbow_shift[3] = {16, 8, 0};

// One channel at t, the direct way.
static uint32_t rainbow_direct(int32_t channel, double t) {
    return rainbow_level(124.0 * std::sin(rainbow_rate[channel] * t) + 125.0);
}

// The colours drift along the rule because rule_phase grows by 14 every frame. Each sine is
// carried from pixel to pixel by a rotation instead of a library sine a pixel, the three
// channels side by side so their chains overlap. A value nearer to a rounding boundary than
// the rotation's error could reach is computed the direct way, so every pixel is bit for bit
// the direct form.
static void draw_rainbow_rule(int32_t row) {
    uint32_t* pixel = run_start(row);
    const double first = static_cast<double>(rule_phase);
    double sine[3];
    double cosine[3];
    double step_sin[3];
    double step_cos[3];
    double margin[3];
    for (int32_t c = 0; c < 3; ++c) {
        const double rate = rainbow_rate[c];
        const double last_angle = std::fabs(rate * (first + run_length));
        // Rounding of rate * t grows with the angle; the rotation itself adds far less than 1e-9.
        margin[c] = 0.5 - (124.0 * 4.0 * (std::nextafter(last_angle, 2.0 * last_angle + 1.0) - last_angle) + 1e-9);
        sine[c] = std::sin(rate * first);
        cosine[c] = std::cos(rate * first);
        step_sin[c] = std::sin(rate);
        step_cos[c] = std::cos(rate);
    }
    for (int32_t k = 0; k < run_length; ++k) {
        uint32_t colour = 0;
        // Unrolled, the carried sines and cosines stay in registers from pixel to pixel.
#pragma GCC unroll 3
        for (int32_t c = 0; c < 3; ++c) {
            const double value = 124.0 * sine[c] + 125.0;
            const double shifted = value + rounding_shift;
            const double nearest = shifted - rounding_shift;
            // The shifted value's low mantissa bits are the whole number nearest itself, 1..249.
            const uint32_t level = std::fabs(value - nearest) < margin[c]
                                       ? static_cast<uint32_t>(std::bit_cast<uint64_t>(shifted) & 0xffu)
                                       : rainbow_direct(c, first + k);
            colour |= level << rainbow_shift[c];
            const double next_sine = sine[c] * step_cos[c] + cosine[c] * step_sin[c];
            cosine[c] = cosine[c] * step_cos[c] - sine[c] * step_sin[c];
            sine[c] = next_sine;
        }
        pixel[k] = colour;
    }
}

uint32_t heading_channels(int32_t heading) {
    switch (heading) {
    case 3: case 7: return red_unit;
    case 4: case 8: return green_unit;
    case 5: case 9: return blue_unit;
    case 10: return red_unit | green_unit;
    case 11: return red_unit | blue_unit;
    case 12: return green_unit | blue_unit;
    case 6: return 0;
    default: return red_unit | green_unit | blue_unit;
    }
}

// Seven rows y+3..y+9 of intensity 50, 100, 150, 200, 150, 100, 50.
static void draw_bar(int32_t y, uint32_t unit) {
    int32_t v = 50;
    for (int32_t row = y + 3; row <= y + 9; ++row) {
        if (row_inside(row)) {
            const uint32_t colour = static_cast<uint32_t>(v) * unit;
            uint32_t* pixel = run_start(row);
            for (int32_t k = 0; k < run_length; ++k) {
                pixel[k] = colour;
            }
        }
        v += row < y + 6 ? 50 : -50;
    }
}

static void draw_heading(int32_t heading, int32_t y) {
    if (heading >= 7) {
        draw_bar(y, heading_channels(heading));
        return;
    }
    const int32_t row = y + 6;
    if (!row_inside(row)) return;
    switch (heading) {
    case 1: draw_white_rule(row); break;
    case 2: case 3: case 4: case 5: draw_fading_rule(row, heading_channels(heading)); break;
    default: draw_rainbow_rule(row); break;
    }
}

void render_page(int32_t first_line) {
    // With offset 0 the first line sits one pitch above the box; the text clip trims both ends.
    int32_t y = page_box_top + scroll_offset - line_pitch;
    for (int32_t line = first_line; y < page_box_bottom + line_pitch && line < page_end_line; ++line) {
        const std::string& text = page_lines[line];
        if (!text.empty()) {
            const int32_t heading = text[0] == '<' ? heading_number(text) : 0;
            if (heading != 0) {
                draw_heading(heading, y);
            } else {
                draw_text(text_left, y, text, page_box_left, page_box_right, page_box_top, page_box_bottom,
                          line_colour[loaded_section][line]);
            }
        }
        y += line_pitch;
    }
}
