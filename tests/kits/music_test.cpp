// SPDX-License-Identifier: GPL-2.0-or-later
// The four embedded modules as the module player library sees them: they load from memory,
// play a full piece of at least 90 seconds before looping to the first pattern, and sound from
// their first second on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/tune1_xm.h"
#include "assets/tune2_xm.h"
#include "assets/tune3_xm.h"
#include "assets/tune4_xm.h"
#include "platform/xm_probe.h"
#include "tools/module/opening.h"

namespace {

struct module_case {
    const char* name;
    const uint8_t* image;
    int32_t length;
};

const module_case modules[] = {
    {"tune1", tune1_xm, sizeof(tune1_xm)},
    {"tune2", tune2_xm, sizeof(tune2_xm)},
    {"tune3", tune3_xm, sizeof(tune3_xm)},
    {"tune4", tune4_xm, sizeof(tune4_xm)},
};

// Root mean square of both channels over frames [first, first + count).
double rms(const std::vector<int16_t>& audio, size_t first, size_t count) {
    double sum = 0.0;
    for (size_t i = first * 2; i < (first + count) * 2; ++i) sum += static_cast<double>(audio[i]) * audio[i];
    return std::sqrt(sum / static_cast<double>(count * 2));
}

}  // namespace

TEST(Music, EveryModuleLoadsFromMemoryAsAFullPieceThatLoopsToItsStart) {
    for (const module_case& m : modules) {
        const xm_probe_facts facts = probe_xm(m.image, m.length);
        ASSERT_EQ(facts.load_result, 0) << m.name;
        EXPECT_GE(facts.pass_ms, 90000) << m.name;
        EXPECT_EQ(facts.restart, 0) << m.name;
        EXPECT_GE(facts.channels, 8) << m.name;
        EXPECT_GE(facts.patterns_played, 12) << m.name;
        EXPECT_GE(facts.instruments, 6) << m.name;
    }
}

// Every two seconds of the first thirty hold sound, and the mix never reaches full scale.
TEST(Music, TheFirstThirtySecondsSoundThroughoutWithoutClipping) {
    const size_t window = 2 * 44100;
    for (const module_case& m : modules) {
        const std::vector<int16_t> audio = render_xm(m.image, m.length, 30);
        ASSERT_EQ(audio.size(), 30u * 44100 * 2) << m.name;
        for (size_t first = 0; first + window <= audio.size() / 2; first += window) {
            EXPECT_GT(rms(audio, first, window), 300.0) << m.name << " is nearly silent from second " << first / 44100;
        }
        int32_t peak = 0;
        for (int16_t s : audio) peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        EXPECT_LT(peak, 32767) << m.name << " clips";
        EXPECT_GT(rms(audio, 0, audio.size() / 2), 1500.0) << m.name;
    }
}

// A reader who chooses a tune hears that it plays: each opens near the level it is played at,
// not with a swell from near silence, as the build's check of the composed modules also holds.
TEST(Music, EveryTuneIsHeardWithinItsFirstSecond) {
    for (const module_case& m : modules) {
        const std::vector<int16_t> audio = render_xm(m.image, m.length, 30);
        const double opening = opening_level_dbfs(audio);
        EXPECT_GE(opening, quietest_opening_dbfs) << m.name;
        // Nor much softer than the tune goes on: within 8 dB of its first thirty seconds.
        EXPECT_GT(opening, 20.0 * std::log10(rms(audio, 0, audio.size() / 2) / 32768.0) - 8.0) << m.name;
    }
}

// A damaged image is refused instead of played: the probe sees what the kit would see.
TEST(Music, ABrokenHeaderIsRefused) {
    std::vector<uint8_t> image(tune4_xm, tune4_xm + sizeof(tune4_xm));
    image[9] = 'm';
    EXPECT_NE(probe_xm(image.data(), static_cast<int32_t>(image.size())).load_result, 0);
    EXPECT_TRUE(render_xm(image.data(), static_cast<int32_t>(image.size()), 1).empty());
}
