// SPDX-License-Identifier: GPL-2.0-or-later
// The sharp-then-smooth scale in one pass over 0x00RRGGBB pixels: what nearest-neighbour to the
// largest whole multiple k that fits, then one linear step to the output size gives, computed
// straight from the source, without the multiple ever being made.
#pragma once
#include <cstdint>

// Scales src (src_w x src_h, row-major without padding) into dst (dst_w x dst_h, dst_pitch
// pixels from one row to the next). Pixel centres meet as in OpenGL's linear filter: output
// pixel x samples the multiple at (x + 0.5) * k * src_w / dst_w - 0.5, edges clamped; weights
// are kept to 1/256 and each of the two blends rounds, so a channel may differ from the exact
// value by two levels.
void sharp_scale(const uint32_t* src, int32_t src_w, int32_t src_h, uint32_t* dst, int32_t dst_pitch, int32_t dst_w,
                 int32_t dst_h);
