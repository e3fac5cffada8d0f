// SPDX-License-Identifier: GPL-2.0-or-later
// Which tune the reader plays, whether its music is switched off, and the two operations that
// start and stop the music through the XM kit.
#pragma once
#include <cstdint>

#include "music/tune_table.h"

extern int32_t current_tune;  // 1..4, the tune that plays or would play
extern int32_t sound_off;     // 1 after the reader switched the music off

void reset_tunes();                 // tune 1, sound on
void start_muted();                 // the reader begins with the sound off and nothing playing
void choose_first_tune(int32_t n);  // start-up: tune n, 1..4, is the one the reader starts with
void start_tune(int32_t n);         // stops the music, then starts tune n when 1..4
void stop_tune();
void choose_tune(int32_t n);  // tune n becomes the current one and plays, the sound on again
void switch_sound();          // off with the music stopped, or on with the current tune restarted
