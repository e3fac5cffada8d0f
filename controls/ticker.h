// SPDX-License-Identifier: GPL-2.0-or-later
// The staff message scrolling along the bottom strip, with its colour codes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

extern std::string ticker_text;      // 101 spaces, then the staff message
extern int32_t ticker_start;         // 1-based first window character; 0 gives an empty window
extern int32_t ticker_x;             // x of the first window cell, 0..8
extern int32_t ticker_start_colour;  // colour variant in force at ticker_start
extern int32_t ticker_colour;        // colour variant while the window is drawn
extern int32_t ticker_speed;         // pixels per frame, -5..5: negative moves the text left

void build_ticker_text();  // the leading spaces and the staff message; the window at its start
// The same with `notice` in place of the staff message, for a preview to scroll a fault in its
// sources whole; build_ticker_text puts the message back.
void build_ticker_notice(const std::string& notice);
void reset_ticker_speed();             // -1, as the reader starts
void change_ticker_speed(int32_t by);  // within -5..5
void update_ticker();
void draw_ticker_text(int32_t x, int32_t y, std::string_view window, int32_t x_min, int32_t x_max, int32_t y_min,
                      int32_t y_max);
