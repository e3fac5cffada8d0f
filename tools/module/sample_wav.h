// SPDX-License-Identifier: GPL-2.0-or-later
// Writing rendered samples as WAV files, to audition an instrument outside the module.
#pragma once
#include <string>
#include <vector>

#include "tools/module/score.h"

// DIR/NAME.wav for one-zone instruments, DIR/NAME-C-4.wav per zone otherwise; false on a write error.
bool write_sample_wavs(const std::string& dir, const instrument_recipe& recipe,
                       const std::vector<rendered_sample>& zones);
