// SPDX-License-Identifier: GPL-2.0-or-later
// Reading instrument blocks: the recipe a sample is synthesised from, and its module settings.
#pragma once
#include <vector>

#include "tools/module/score.h"
#include "tools/module/score_words.h"

// "instrument NAME "Title"" opens a recipe at the end of score.instruments.
void begin_instrument(score_data& score, const std::vector<source_token>& words);
void read_instrument_line(instrument_recipe& recipe, const std::vector<source_token>& words);
// Checks the finished recipe as a whole (loop against envelopes, notes, envelope points).
void end_instrument(instrument_recipe& recipe);
// Every instrument must be played by some pattern; a forgotten one is a fault.
void check_instruments_used(const score_data& score);
