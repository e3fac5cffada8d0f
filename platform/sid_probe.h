// SPDX-License-Identifier: GPL-2.0-or-later
// An offline PSID renderer over libsidplayfp, without an audio device: tests and tools load an
// image, choose a sub-tune, render mono 44100 Hz samples and read what the tune wrote to the SID.
#pragma once
#include <cstdint>
#include <string>

// What libsidplayfp read from an image's header.
struct sid_probe_tune_info {
    int32_t songs;
    int32_t start_song;  // 1-based, as in the header
    int32_t load_address;
    int32_t init_address;
    int32_t play_address;
    bool pal;      // the tune asks for the PAL clock
    bool mos6581;  // the tune asks for the 6581 chip
    std::string name;
    std::string author;
    std::string released;
};

// Loads the image and runs the init routine of sub-tune (zero-based). The output is the same
// on every run: the power-on delay and the mixer's dither are fixed.
bool sid_probe_load(const uint8_t* image, int32_t length, int32_t sub_tune);
std::string sid_probe_error();                           // why the last load failed
sid_probe_tune_info sid_probe_info();                    // of the loaded image
int32_t sid_probe_song_speed();                          // of the chosen song: 0 vertical blank, 60 CIA timer
void sid_probe_render(int16_t* samples, int32_t count);  // mono; silence after a crash
bool sid_probe_playing();                                // false once the emulated CPU stopped
void sid_probe_registers(uint8_t registers[32]);         // the last values written to $d400..$d41f
void sid_probe_close();
