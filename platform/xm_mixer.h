// SPDX-License-Identifier: GPL-2.0-or-later
// The modules a music kit mixes over libxmp: the one playing, which rises from silence as it
// starts, and those leaving, which fall into it over a few milliseconds beside it, so a tune
// change or the speaker never clicks. No lock is taken here: a kit whose audio runs on another
// thread holds its device's lock around every call, and frees what is given back outside it.
#pragma once
#include <xmp.h>

#include <cstdint>
#include <vector>

// A started player at `rate`, or null when the image does not load or start.
xmp_context start_module_player(const uint8_t* image, int32_t length, int32_t rate);
void free_module_player(xmp_context player);

// The player to mix from now on, rising; let the one before leave first.
void mix_from(xmp_context player);
// The playing module leaves to fade out; gives back the players whose fade is over, to free.
std::vector<xmp_context> let_playing_leave();
bool modules_fading();  // a leaving module is still falling
// The next `frames` of the mix, 16-bit stereo interleaved; silence where nothing plays.
void mix_modules(int16_t* samples, int32_t frames);
