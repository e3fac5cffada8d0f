// SPDX-License-Identifier: GPL-2.0-or-later
// The bottom ticker: a window of the staff message moved by whole pixels, colour codes hidden.
#include "controls/ticker.h"

#include <algorithm>

#include "gfx/glyphs.h"
#include "gfx/screen_layout.h"
#include "reader/content.h"
#include "reader/tags.h"

std::string ticker_text;          // set at start-up, read-only once the reader runs
int32_t ticker_start = 0;         // moved one character whenever ticker_x leaves its range
int32_t ticker_x = 0;             // stepped by ticker_speed every frame
int32_t ticker_start_colour = 1;  // taken from the codes that pass the window's left end
int32_t ticker_colour = 1;        // reset from ticker_start_colour every frame
int32_t ticker_speed = -1;        // changed by the speed keys only, one step a press

constexpr int32_t window_length = 97;
constexpr int32_t character_pitch = 8;   // one column less than a cell: each cell overdraws the last
constexpr int32_t leading_spaces = 101;  // the message enters from the right edge
constexpr int32_t fastest_ticker = 5;

// The code at the 1-based ticker_start, as the window's first character leaves or enters.
static void take_start_colour() {
    if (ticker_start < 1) return;
    const int32_t variant = ticker_code_variant(ticker_text, static_cast<size_t>(ticker_start - 1));
    if (variant != 0) ticker_start_colour = variant;
}

void build_ticker_text() { build_ticker_notice(staff_message); }

void build_ticker_notice(const std::string& notice) {
    ticker_text = std::string(leading_spaces, ' ');
    ticker_text += notice;
    ticker_start = 0;
    ticker_x = 0;
    ticker_start_colour = 1;
    ticker_colour = 1;
}

void reset_ticker_speed() { ticker_speed = -1; }

void change_ticker_speed(int32_t by) { ticker_speed = std::clamp(ticker_speed + by, -fastest_ticker, fastest_ticker); }

void draw_ticker_text(int32_t x, int32_t y, std::string_view window, int32_t x_min, int32_t x_max, int32_t y_min,
                      int32_t y_max) {
    const size_t n = window.size();
    int32_t hidden = 0;
    for (size_t i = 0; i < n; ++i, x += character_pitch) {
        // A code that would end on the window's last character changes nothing: nothing follows it.
        if (i + 3 < n) {
            const int32_t variant = ticker_code_variant(window, i);
            if (variant != 0) ticker_colour = variant;
        }
        // Any three-character brace group is hidden, known code or not.
        if (window[i] == '{' && i + 2 < n && window[i + 2] == '}') hidden = 3;
        if (hidden <= 0) {
            // Codes below 32 are drawn as spaces.
            const int32_t code = static_cast<unsigned char>(window[i]);
            draw_glyph(x, y, glyph_column(code < ' ' ? ' ' : code), x_min, x_max, y_min, y_max, ticker_colour);
        }
        if (hidden > 0) --hidden;
    }
}

void update_ticker() {
    ticker_colour = ticker_start_colour;
    std::string_view window;
    const int32_t length = static_cast<int32_t>(ticker_text.size());
    if (ticker_start >= 1 && ticker_start <= length) {
        window = std::string_view(ticker_text).substr(static_cast<size_t>(ticker_start - 1), window_length);
    }
    draw_ticker_text(ticker_x, ticker_text_row, window, ticker_clip.x, right_of(ticker_clip), ticker_clip.y,
                     bottom_of(ticker_clip));
    ticker_x += ticker_speed;
    if (ticker_speed <= 0 && ticker_x < 0) {
        take_start_colour();
        ++ticker_start;
        if (ticker_start > length) ticker_start = 0;
        ticker_x += character_pitch;
    }
    if (ticker_speed > 0 && ticker_x > character_pitch) {
        take_start_colour();
        --ticker_start;
        if (ticker_start < 1) ticker_start = length;
        ticker_x -= character_pitch;
    }
}
