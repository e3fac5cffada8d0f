// SPDX-License-Identifier: GPL-2.0-or-later
// The intro font, the five intro lines and the scroll text, and the rippling grey scroller.
#include "intro/intro_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/intro_font_asset.h"
#include "assets/intro_texts.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "platform/platform.h"

uint8_t intro_font[intro_font_width * intro_font_height];  // written by prepare_intro_font
uint32_t intro_font_palette[256];                          // written by prepare_intro_font
int32_t alternate_set = 0;                                 // set once, by switch_to_alternate_intro
std::string intro_lines[6];                                // written by the two procedures that assign a set
std::string intro_scroll_text;                             // likewise
int32_t intro_scroll_pos = 1;                              // moved by the scroller, restarted with a new set
double intro_scroll_shift = 0.0;                           // likewise

static_assert(sizeof intro_font_asset == 768 + sizeof intro_font,
              "the intro font asset is a palette and 1024 x 16 pixels");

constexpr int32_t glyph_size = 16;      // cells are 16 x 16 pixels
constexpr int32_t scroller_cells = 51;  // the last one starts at column 784
constexpr int32_t scroller_left = 51;   // the scroller shows only columns 51..749
constexpr int32_t scroller_right = 749;

void prepare_intro_font() {
    expand_palette(intro_font_asset, intro_font_palette);
    std::memcpy(intro_font, intro_font_asset + 768, sizeof intro_font);
}

void draw_intro_text(const std::string& text, int32_t x, int32_t y, uint32_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        draw_intro_glyph(x + glyph_size * static_cast<int32_t>(i), y, static_cast<unsigned char>(text[i]), colour);
    }
}

// Pixels first..last of one glyph row, each looked up in the palette. No branch: ink and
// background alternate too often along a row to predict.
static void draw_glyph_pixels(const uint8_t* source, uint32_t* frame_row, int32_t x, int32_t first, int32_t last,
                              uint32_t colour) {
    for (int32_t j = first; j <= last; ++j) {
        const uint32_t ink = 0u - static_cast<uint32_t>(intro_font_palette[source[j]] != 0);  // all ones on ink
        frame_row[x + j] = (frame_row[x + j] & ~ink) | (colour & ink);
    }
}

// A whole glyph row whose indices are all 0 or 1, as our font's are: two look-ups serve the
// row, and the loop needs no table, so the compiler can do it several pixels at a time.
// False when the row holds another index and must be looked up pixel by pixel.
static bool draw_two_index_row(const uint8_t* source, uint32_t* target, uint32_t colour) {
    uint8_t row[glyph_size];
    std::memcpy(row, source, sizeof row);
    uint64_t halves[2];
    std::memcpy(halves, row, sizeof halves);
    if (((halves[0] | halves[1]) & 0xfefefefefefefefeu) != 0) return false;
    const uint32_t ink_0 = 0u - static_cast<uint32_t>(intro_font_palette[0] != 0);
    const uint32_t ink_1 = 0u - static_cast<uint32_t>(intro_font_palette[1] != 0);
    if ((halves[0] | halves[1]) == 0 && ink_0 == 0) return true;  // an empty row
    for (int32_t j = 0; j < glyph_size; ++j) {
        const uint32_t ink = ink_0 ^ ((ink_0 ^ ink_1) & (0u - row[j]));
        target[j] = (target[j] & ~ink) | (colour & ink);
    }
    return true;
}

// Only the scroller's row is cut to its window. Elsewhere the glyph is kept inside the frame,
// which no text of ours reaches past (at most 44 characters, centred), but a longer one would.
void draw_intro_glyph(int32_t x, int32_t y, int32_t code, uint32_t colour) {
    if (code < 32 || code > 95) return;  // the font has no glyph: nothing is drawn
    const int32_t left = y == intro_scroller_row ? scroller_left : 0;
    const int32_t right = y == intro_scroller_row ? scroller_right : frame_width - 1;
    const int32_t first_column = std::max(0, left - x);
    const int32_t last_column = std::min(glyph_size - 1, right - x);
    const bool whole_rows = first_column == 0 && last_column == glyph_size - 1;
    const int32_t first_row = std::max(0, -y);
    const int32_t last_row = std::min(glyph_size - 1, frame_height - 1 - y);
    const uint8_t* cell = intro_font + glyph_size * (code - 32);
    for (int32_t r = first_row; r <= last_row; ++r) {
        const uint8_t* source = cell + r * intro_font_width;
        uint32_t* frame_row = frame_buffer + (y + r) * frame_width;
        // Whole rows start inside the frame (x >= 0); a cut row is indexed from its frame row.
        if (whole_rows && draw_two_index_row(source, frame_row + x, colour)) continue;
        draw_glyph_pixels(source, frame_row, x, first_column, last_column, colour);
    }
}

// The grey of a screen cell: two sines over time and the cell's place, 0..240.
static uint32_t ripple_grey(double t, int32_t k) {
    const double level = 60.0 * std::sin((85.0 * t + k) / 9.0) + 60.0 * std::sin((95.0 * t + k) / 5.0) + 120.0;
    return static_cast<uint32_t>(std::lrint(level)) * 0x010101u;
}

void draw_intro_scroller() {
    const int32_t length = static_cast<int32_t>(intro_scroll_text.size());
    const int32_t shift = static_cast<int32_t>(std::lrint(intro_scroll_shift));
    for (int32_t k = 0; k < scroller_cells; ++k) {
        // The clock is read for every cell, so the ripple moves a little even within a frame.
        const uint32_t colour = ripple_grey(clock_seconds(), k);
        const int32_t position = intro_scroll_pos + k;
        if (position > length) continue;
        const std::string cell_text(1, intro_scroll_text[static_cast<size_t>(position - 1)]);
        draw_intro_text(cell_text, -glyph_size + glyph_size * k + shift, intro_scroller_row, colour);
    }
    intro_scroll_shift -= 2.0;
    if (intro_scroll_shift < -16.0) {
        intro_scroll_shift += 16.0;
        intro_scroll_pos += 1;
        if (intro_scroll_pos > length) intro_scroll_pos = 1;
    }
}

static std::string upper_case(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The scroll text is its lead-in of spaces and then the pieces one after another.
template <size_t n>
static std::string scroll_text_of(const char* const (&pieces)[n]) {
    std::string text(intro_scroll_lead_in, ' ');
    for (const char* piece : pieces) text += piece;
    return text;
}

void assign_normal_intro_texts() {
    alternate_set = 0;
    for (int32_t i = 1; i <= 5; ++i) intro_lines[i] = normal_intro_lines[i];
    intro_scroll_text = scroll_text_of(normal_scroll_pieces);
    for (int32_t i = 1; i <= 5; ++i) intro_lines[i] = upper_case(intro_lines[i]);
    intro_scroll_text = upper_case(intro_scroll_text);
    intro_scroll_pos = 1;
    intro_scroll_shift = 0.0;
}

// The alternate set is stored in upper case already, so it is taken as it stands.
void switch_to_alternate_intro() {
    alternate_set = 1;
    for (int32_t i = 1; i <= 5; ++i) intro_lines[i] = alternate_intro_lines[i];
    intro_scroll_text = scroll_text_of(alternate_scroll_pieces);
    intro_scroll_pos = 1;
    intro_scroll_shift = 0.0;
}
