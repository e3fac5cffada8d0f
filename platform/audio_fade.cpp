// SPDX-License-Identifier: GPL-2.0-or-later
// The fades of the music kits' sound.
#include "platform/audio_fade.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

// Half a cosine from 0 to 1: it leaves and reaches its ends without a kink, which a straight
// ramp has and an ear can hear as a soft tick. Worked out once, as the callbacks use it.
static const std::array<float, fade_frames + 1> rising_gain = [] {
    std::array<float, fade_frames + 1> gain{};
    for (int32_t k = 0; k <= fade_frames; ++k) {
        gain[static_cast<size_t>(k)] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * k / fade_frames));
    }
    return gain;
}();

int32_t apply_fade(int16_t* samples, int32_t frames, int32_t channels, int32_t done, bool rising) {
    for (int32_t f = 0; f < frames; ++f, ++done) {
        if (done >= fade_frames && rising) return done;
        const float gain =
            done >= fade_frames ? 0.0f : rising_gain[static_cast<size_t>(rising ? done : fade_frames - done)];
        for (int32_t c = 0; c < channels; ++c) {
            int16_t& s = samples[f * channels + c];
            s = static_cast<int16_t>(std::lrint(s * gain));
        }
    }
    return done;
}
