// SPDX-License-Identifier: GPL-2.0-or-later
// After the intro nothing of the SID emulation stays in the process: sid_stop unloads the engine
// module and libsidplayfp with it (the library frees its tables only then), and an engine made
// after such a release sounds as the first did. This program links no libsidplayfp of its own.
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/psid_tune.h"
#include "platform/audio_kits.h"
#include "platform/platform.h"
#include "platform/sid_library.h"

namespace {

int32_t note_sidplayfp(dl_phdr_info* info, size_t, void* found) {
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "libsidplayfp") != nullptr) {
        *static_cast<bool*>(found) = true;
    }
    return 0;
}

bool sidplayfp_loaded() {
    bool found = false;
    dl_iterate_phdr(note_sidplayfp, &found);
    return found;
}

std::vector<int16_t> render_repeatably(int32_t count) {
    std::vector<int16_t> samples(static_cast<size_t>(count));
    if (!open_sid_library()) return {};
    sid_engine* engine = make_library_chip();
    if (load_library_tune(engine, psid_tune, static_cast<int32_t>(sizeof psid_tune), 2, true)) {
        play_library_tune(engine, samples.data(), count);
    }
    close_library_chip(engine);
    return samples;
}

}  // namespace

TEST(SidRelease, StopLeavesNothingOfTheEmulatorLoaded) {
    ASSERT_FALSE(sidplayfp_loaded());
    sid_start(psid_tune, static_cast<int32_t>(sizeof psid_tune), 2);
    sid_resume();
    std::vector<int16_t> samples(4410);
    sid_render(samples.data(), static_cast<int32_t>(samples.size()));
    EXPECT_TRUE(sidplayfp_loaded()) << "the tune plays without the library?";
    sid_stop();
    EXPECT_FALSE(sidplayfp_loaded());
    EXPECT_FALSE(sid_library_open());
    // A tune started again loads it again.
    sid_start(psid_tune, static_cast<int32_t>(sizeof psid_tune), 2);
    sid_render(samples.data(), static_cast<int32_t>(samples.size()));
    EXPECT_TRUE(sidplayfp_loaded());
    sid_stop();
    EXPECT_FALSE(sidplayfp_loaded());
}

// The tables are made anew on every load; made again, they must give the same sound.
TEST(SidRelease, AnEngineMadeAfterAReleaseSoundsAsTheFirst) {
    const std::vector<int16_t> first = render_repeatably(44100 * 2);
    close_sid_library();
    ASSERT_FALSE(sidplayfp_loaded());
    const std::vector<int16_t> again = render_repeatably(44100 * 2);
    close_sid_library();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(again, first);
}
