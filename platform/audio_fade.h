// SPDX-License-Identifier: GPL-2.0-or-later
// The short fades with which the music kits' sound starts and ends, kept apart from any sound
// device, so the page's sound engine, which has none, fades as the desktop's kits do.
#pragma once
#include <cstdint>

// 6 ms at 44100 Hz: a sound cut mid-waveform clicks, one that rises or falls over this long
// does not, and a tune change still sounds immediate.
constexpr int32_t fade_frames = 265;

// Scales frames of interleaved samples (channels to a frame) along a fade of which `done`
// frames have passed, rising from silence or falling into it; past the fade's end a rising
// sound is left whole and a falling one is silent. Gives how far the fade has now run.
int32_t apply_fade(int16_t* samples, int32_t frames, int32_t channels, int32_t done, bool rising);
