// SPDX-License-Identifier: GPL-2.0-or-later
// An offline look at an XM image through the module player library, for tests and checks:
// what the player reads from the image, and the audio it renders, with no sound device.
#pragma once
#include <cstdint>
#include <vector>

// What the player reports about a module image.
struct xm_probe_facts {
    int32_t load_result = 0;  // 0 when the image loaded, else the library's negative error
    int32_t pass_ms = 0;      // length of one pass through the order list before it loops
    int32_t restart = 0;      // restart position of the order list
    int32_t channels = 0;
    int32_t patterns = 0;         // as the player counts them, with the blank one it adds
    int32_t patterns_played = 0;  // distinct patterns the order list plays
    int32_t instruments = 0;
    int32_t samples = 0;
    int32_t orders = 0;  // song length in order entries
};

xm_probe_facts probe_xm(const uint8_t* image, int32_t length);

// `seconds` of the module from its first pattern: 44100 Hz, 16-bit stereo, interleaved.
// Empty when the image does not load.
std::vector<int16_t> render_xm(const uint8_t* image, int32_t length, int32_t seconds);
