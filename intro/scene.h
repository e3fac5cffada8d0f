// The intro scene: logo, fixed bars, swinging bars and the five centred lines.
#pragma once
#include <cstdint>

constexpr int32_t logo_width = 800;
constexpr int32_t logo_height = 130;

extern uint8_t logo_image[logo_width * logo_height];  // palette indices, rows 0..64 normal, 65..129 alternate
extern uint32_t logo_palette[256];                    // 0x00RRGGBB; 0 marks a transparent pixel

void prepare_logo();
void draw_intro_bars();
void draw_wave_bars(int32_t y);
void draw_logo(int32_t x, int32_t y);
void draw_intro_scene();
