// SPDX-License-Identifier: GPL-2.0-or-later
// What each heading tag draws across the page box: the colours of its rule or bar, pixel by
// pixel. The renderer draws with these, and the HTML edition paints its rules from them.
#pragma once
#include <cstdint>

constexpr int32_t rule_length = 727;  // pixels of every rule and bar row, columns 25..751
constexpr int32_t bar_rows = 7;       // rows y + 3 .. y + 9 of the line
constexpr int32_t fade_length = 250;  // the fading rules climb over 250 pixels

constexpr uint32_t red_unit = 0x010000;
constexpr uint32_t green_unit = 0x000100;
constexpr uint32_t blue_unit = 0x000001;

// The channels a heading lights, as 0x010000 red, 0x000100 green, 0x000001 blue added
// together; a rule or bar of intensity v is v times this. 0 for the rainbow of "<H6>".
constexpr uint32_t heading_channels(int32_t heading) {
    switch (heading) {
    case 3:
    case 7: return red_unit;
    case 4:
    case 8: return green_unit;
    case 5:
    case 9: return blue_unit;
    case 10: return red_unit | green_unit;
    case 11: return red_unit | blue_unit;
    case 12: return green_unit | blue_unit;
    case 6: return 0;
    default: return red_unit | green_unit | blue_unit;
    }
}

// The intensity of the fading rules "<H2>".."<H5>" at pixel k (0..726) of the run: it climbs
// 1..250 over the first 250 pixels, holds, and falls from 249 to 2 over the last 248 (the fall
// starts past the box width 728 less 250).
constexpr int32_t fading_rule_level(int32_t k) {
    const int32_t fall_start = rule_length + 1 - fade_length;
    return (k < fade_length ? k + 1 : fade_length) - (k > fall_start ? k - fall_start : 0);
}

// The intensity of bar row r (0..6): 50, 100, 150, 200, 150, 100, 50.
constexpr int32_t bar_row_level(int32_t r) { return 50 * (r <= 3 ? r + 1 : bar_rows - r); }

// The rainbow of "<H6>" at t = pixel + rule phase: each channel is 124 sin(rate t) + 125,
// rounded to the nearest integer, halves to even, so 1..249.
constexpr double rainbow_rates[3] = {0.002, 0.003, 0.001};  // red, green, blue
uint32_t rainbow_channel(int32_t channel, double t);        // channel 0 red, 1 green, 2 blue
uint32_t rainbow_colour(double t);                          // 0x00RRGGBB
