// SPDX-License-Identifier: GPL-2.0-or-later
// Synthesising an instrument recipe into the 16-bit samples the module stores.
#pragma once
#include <vector>

#include "tools/module/score.h"

// One sample per zone note of the recipe, tuned so every note plays at its true pitch.
std::vector<rendered_sample> render_instrument(const instrument_recipe& recipe);
