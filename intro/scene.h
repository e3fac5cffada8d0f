// SPDX-License-Identifier: GPL-2.0-or-later
// The intro scene: logo, fixed bars, swinging bars and the five centred lines.
#pragma once
#include <cstdint>

constexpr int32_t logo_width = 800;
constexpr int32_t logo_height = 130;

extern uint8_t logo_image[logo_width * logo_height];  // palette indices, rows 0..64 normal, 65..129 alternate
extern uint32_t logo_palette[256];                    // 0x00RRGGBB; 0 marks a transparent pixel
extern double intro_wave;                             // top row of the swinging bars, 45.0 .. 215.0
extern double intro_wave_previous;                    // intro_wave of the previous intro frame
extern int32_t wave_increasing;                       // 1 when intro_wave rose since the previous frame

void prepare_logo();              // the logo, and the swing as the intro begins
void swing_intro_wave(double t);  // the swing at clock time t, and whether it rose
void draw_intro_bars();
void draw_wave_bars(int32_t y);
void draw_logo(int32_t x, int32_t y);
void draw_intro_scene();
