// SPDX-License-Identifier: GPL-2.0-or-later
// The SID engine module plays the intro tune exactly as the library linked into the tests does:
// the kit's engine behind the module's four entry points is the same emulation, set up the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/psid_tune.h"
#include "platform/sid_library.h"
#include "platform/sid_probe.h"

TEST(SidModule, RendersTheIntroTuneSampleForSampleAsTheLinkedLibrary) {
    constexpr int32_t count = 44100 * 4;
    constexpr int32_t sub_tune = 2;
    ASSERT_TRUE(sid_probe_load(psid_tune, static_cast<int32_t>(sizeof psid_tune), sub_tune)) << sid_probe_error();
    std::vector<int16_t> linked(count);
    sid_probe_render(linked.data(), count);
    sid_probe_close();

    ASSERT_TRUE(open_sid_library()) << "vellorix-sid.so is not beside the test";
    sid_engine* engine = make_library_chip();
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(load_library_tune(engine, psid_tune, static_cast<int32_t>(sizeof psid_tune), sub_tune, true));
    std::vector<int16_t> module(count);
    EXPECT_TRUE(play_library_tune(engine, module.data(), count));
    close_library_chip(engine);
    close_sid_library();
    EXPECT_EQ(module, linked);
}
