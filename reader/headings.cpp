// SPDX-License-Identifier: GPL-2.0-or-later
// The rainbow's channels, the one definition the renderer and the HTML edition share.
#include "reader/headings.h"

#include <cmath>

uint32_t rainbow_channel(int32_t channel, double t) {
    return static_cast<uint32_t>(std::lrint(124.0 * std::sin(rainbow_rates[channel] * t) + 125.0));
}

uint32_t rainbow_colour(double t) {
    return rainbow_channel(0, t) << 16 | rainbow_channel(1, t) << 8 | rainbow_channel(2, t);
}
