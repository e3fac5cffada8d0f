// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing the loaded page: text lines in their colours, rules and bars from heading tags.
#include "reader/render.h"

#include <bit>
#include <cmath>
#include <string>

#include "gfx/frame_buffer.h"
#include "gfx/glyphs.h"
#include "gfx/screen_layout.h"
#include "reader/content.h"
#include "reader/headings.h"
#include "reader/page.h"
#include "reader/tags.h"

int32_t rule_phase = 0;  // advanced by advance_rule_phase once a reader frame

constexpr int32_t run_left = page_box.x + 1;  // rules and bars cover columns 25..751
constexpr int32_t rainbow_shift[3] = {16, 8, 0};

// Wraps round as a 32-bit register after a month of frames instead of overflowing.
void advance_rule_phase() { rule_phase = static_cast<int32_t>(static_cast<uint32_t>(rule_phase) + 14u); }

// Rules and bars share one test: only rows strictly inside the box, never its edge rows.
static bool row_inside(int32_t row) { return row > page_box.y && row < bottom_of(page_box); }

static uint32_t* run_start(int32_t row) { return frame_buffer + row * frame_width + run_left; }

static void draw_white_rule(int32_t row) {
    uint32_t* pixel = run_start(row);
    for (int32_t k = 0; k < rule_length; ++k) pixel[k] = 0xffffff;
}

static void draw_fading_rule(int32_t row, uint32_t unit) {
    uint32_t* pixel = run_start(row);
    for (int32_t k = 0; k < rule_length; ++k) pixel[k] = static_cast<uint32_t>(fading_rule_level(k)) * unit;
}

// Adding and taking away 1.5 * 2^52 rounds a value below 2^51 to the nearest integer, halves
// to even under the default rounding mode, exactly as std::nearbyint does, without a call.
constexpr double rounding_shift = 6755399441055744.0;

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
        const double rate = rainbow_rates[c];
        const double last_angle = std::fabs(rate * (first + rule_length));
        // Rounding of rate * t grows with the angle; the rotation itself adds far less than 1e-9.
        margin[c] = 0.5 - (124.0 * 4.0 * (std::nextafter(last_angle, 2.0 * last_angle + 1.0) - last_angle) + 1e-9);
        sine[c] = std::sin(rate * first);
        cosine[c] = std::cos(rate * first);
        step_sin[c] = std::sin(rate);
        step_cos[c] = std::cos(rate);
    }
    for (int32_t k = 0; k < rule_length; ++k) {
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
                                       : rainbow_channel(c, first + k);
            colour |= level << rainbow_shift[c];
            const double next_sine = sine[c] * step_cos[c] + cosine[c] * step_sin[c];
            cosine[c] = cosine[c] * step_cos[c] - sine[c] * step_sin[c];
            sine[c] = next_sine;
        }
        pixel[k] = colour;
    }
}

// Seven rows y+3..y+9, brightest in the middle.
static void draw_bar(int32_t y, uint32_t unit) {
    for (int32_t r = 0; r < bar_rows; ++r) {
        const int32_t row = y + 3 + r;
        if (!row_inside(row)) continue;
        const uint32_t colour = static_cast<uint32_t>(bar_row_level(r)) * unit;
        uint32_t* pixel = run_start(row);
        for (int32_t k = 0; k < rule_length; ++k) pixel[k] = colour;
    }
}

static void draw_heading(int32_t heading, int32_t y) {
    if (heading >= first_bar_heading) {
        draw_bar(y, heading_channels(heading));
        return;
    }
    const int32_t row = y + 6;
    if (!row_inside(row)) return;
    if (heading == 1) {
        draw_white_rule(row);
    } else if (heading == rainbow_heading) {
        draw_rainbow_rule(row);
    } else {
        draw_fading_rule(row, heading_channels(heading));
    }
}

void render_page(int32_t first_line) {
    // With offset 0 the first line sits one pitch above the box; the text clip trims both ends.
    int32_t y = page_box.y + scroll_offset - line_pitch;
    const std::span<const int32_t> colours = section_colours(loaded_section);
    for (int32_t line = first_line; y < bottom_of(page_box) + line_pitch && line < page_end_line; ++line) {
        const std::string_view text = page_lines[static_cast<size_t>(line)];
        if (!text.empty()) {
            const int32_t heading = text[0] == '<' ? heading_number(text) : 0;
            if (heading != 0) {
                draw_heading(heading, y);
            } else {
                draw_text(page_text_left, y, text, page_box.x, right_of(page_box), page_box.y, bottom_of(page_box),
                          colours[static_cast<size_t>(line)]);
            }
        }
        y += line_pitch;
    }
}
