// SPDX-License-Identifier: GPL-2.0-or-later
// Translucent boxes laid over the frame: highlights, glows and the scroll thumb.
#pragma once
#include <cstdint>

// Covers columns x..x+w and rows y..y+h; opacity 0..127 out of 256. Does not clip.
void blend_box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t opacity, int32_t red, int32_t green, int32_t blue);
