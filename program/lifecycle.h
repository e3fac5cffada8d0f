// SPDX-License-Identifier: GPL-2.0-or-later
// The program's only control flow: start-up, intro loop, hand-over, reader loop, end.
#pragma once
#include <cstdint>

// The three letter keys held together that switch the intro to its alternate set.
constexpr int32_t chord_keys[3] = {'V', 'L', 'X'};
// The intro tune plays the image's third song (sub-tunes count from 0), its start song.
constexpr int32_t intro_sub_tune = 2;

int32_t run_magazine();         // the whole run; the process's exit status
void start_up_before_window();  // start-up steps up to the content build
int32_t open_window();          // 0 when the display cannot be opened
void start_up_after_window();   // colour tables, background, first section, intro tune
bool intro_should_end();
void draw_intro_frame();  // the swing and every drawing step of an intro frame
void run_intro_frame();
void hand_over();
bool reader_should_end();
void draw_reader_frame();  // every step of a reader frame but presenting it
void run_reader_frame();
