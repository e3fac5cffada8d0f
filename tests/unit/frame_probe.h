// SPDX-License-Identifier: GPL-2.0-or-later
// Probes of the captured frame shared by every fixture: fill it with a marker colour, read a
// pixel, keep a copy.
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "gfx/frame_buffer.h"

namespace frame_probe {

inline void fill_frame(uint32_t colour) { std::fill(std::begin(frame_buffer), std::end(frame_buffer), colour); }

inline uint32_t at(int32_t x, int32_t y) { return frame_buffer[y * frame_width + x]; }

inline std::vector<uint32_t> snapshot() { return std::vector<uint32_t>(frame_buffer, frame_buffer + frame_pixels); }

}  // namespace frame_probe
