// SPDX-License-Identifier: GPL-2.0-or-later
// What the music kits mix into their audio devices, reachable by the kit tests, which render
// through the same path the audio callbacks take.
#pragma once
#include <cstdint>

// Mixes the playing module into 16-bit stereo at 44100 Hz (silence when none plays); takes the
// device lock itself, as the program thread and the callback share the player.
void xm_render(int16_t* samples, int32_t frames);
// Mixes the PSID tune into 16-bit mono at 44100 Hz (silence when none plays), under the lock.
void sid_render(int16_t* samples, int32_t frames);
