// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated C64 that plays a PSID image through libsidplayfp and reSIDfp, set up one way
// for the PSID kit and the offline probe alike.
#pragma once
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/residfp.h>
#include <sidplayfp/sidplayfp.h>

#include <cstdint>
#include <memory>
#include <string>

// The engine keeps pointers to the tune and the chip, so all three live and die together.
struct sid_engine {
    std::unique_ptr<SidTune> tune;
    std::unique_ptr<ReSIDfpBuilder> builder;
    std::unique_ptr<sidplayfp> player;
};

// The player and its chip with the filter on. This is the slow part (the chip's filter tables
// take about half a second), and it needs no image, so it can be made ahead. Empty on
// success, else why not.
std::string make_sid_chip(sid_engine& engine);
// Loads the image into an engine whose chip is made, chooses sub-tune (zero-based) and runs its
// init routine, for mono output at 44100 Hz. A repeatable engine renders the same samples on
// every run (a fixed power-on delay and dither) and resamples by the cheaper interpolation, as
// the tests want; the kit's engine plays with the library's defaults.
std::string load_sid_tune(sid_engine& engine, const uint8_t* image, int32_t length, int32_t sub_tune, bool repeatable);
// Both steps.
std::string load_sid_engine(sid_engine& engine, const uint8_t* image, int32_t length, int32_t sub_tune,
                            bool repeatable);
void close_sid_engine(sid_engine& engine);
