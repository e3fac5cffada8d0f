// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a FastTracker 2 module (format 1.04) from a read score and its rendered samples.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/module/score.h"

// samples[i] are the rendered zones of score.instruments[i].
std::vector<uint8_t> write_module(const score_data& score, const std::vector<std::vector<rendered_sample>>& samples);
