// SPDX-License-Identifier: GPL-2.0-or-later
// Synthesising an instrument recipe into the 16-bit samples the module stores.
#pragma once
#include <vector>

#include "tools/module/score.h"

// The oscillator steps a recipe takes to render (frames times the harmonics summed per frame,
// over its zones, voices and chord notes), and the most a score's instruments may take
// together: some five hundred times the costliest instrument of the tunes, seconds of
// work, so a score that asks for hours is refused before it starts.
double render_steps(const instrument_recipe& recipe);
constexpr double render_budget = 1e9;

// One sample per zone note of the recipe, tuned so every note plays at its true pitch.
std::vector<rendered_sample> render_instrument(const instrument_recipe& recipe);
