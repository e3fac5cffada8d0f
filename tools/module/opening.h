// SPDX-License-Identifier: GPL-2.0-or-later
// The house's rule for how a reader tune opens: a reader who chooses it hears it at once, so its
// first second is not much quieter than the tunes are played at (about -20 dBFS RMS).
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

// An opening at -30 dBFS (a soft pad swelling in) sounds like nothing was chosen; every tune of
// the house opens at -21 or louder.
constexpr double quietest_opening_dbfs = -26.0;

// RMS of the first second of 16-bit stereo at 44100 Hz, in dB of full scale; the whole of it
// when it is shorter.
inline double opening_level_dbfs(const std::vector<int16_t>& stereo) {
    const size_t count = std::min<size_t>(stereo.size(), 44100 * 2);
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
    const double rms = count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
    return 20.0 * std::log10(std::max(rms, 1e-3) / 32768.0);
}
