// SPDX-License-Identifier: GPL-2.0-or-later
// The wheel counts notches by the size of each turn: a mouse's notch is one, a touchpad's small
// turns add up to one, and a turn the other way starts afresh.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/input_probe.h"
#include "platform/platform.h"
#include "platform/window_input.h"

namespace {

struct wheel_case {
    const char* name;
    std::vector<double> turns;  // notches each event turns, + away from the user
    int32_t counter;            // the wheel's count afterwards, with step 1
};

void run_events(const std::vector<double>& turns, bool flipped) {
    for (const double turn : turns) push_wheel_event(static_cast<float>(turn), flipped);
}

const wheel_case wheel_cases[] = {
    {"one notch away", {1}, 1},
    {"one notch towards", {-1}, -1},
    {"three notches in one event", {3}, 3},
    {"a touchpad's hundred pixels as forty events", std::vector<double>(40, 0.025), 1},
    {"ten tenths", std::vector<double>(10, 0.1), 1},
    {"a part of a notch is not yet one", {0.4, 0.4}, 0},
    {"the rest carries to the next notch", {0.6, 0.6, 0.6, 0.6}, 2},
    {"a turn back starts afresh", {0.9, -0.5, -0.6}, -1},
    {"a notch back after a glide", {0.5, -1}, -1},
    {"mouse notches either way", {1, 1, -1, 1, -1, -1, -1}, -1},
};

}  // namespace

TEST(Wheel, TurnsAddUpToNotchesBySize) {
    for (const wheel_case& c : wheel_cases) {
        window_set_wheel(1, 0);
        for (const double turn : c.turns) note_wheel_motion(turn);
        EXPECT_EQ(window_wheel(), c.counter) << c.name;
    }
}

TEST(Wheel, StepAndStartingCounterAsSet) {
    window_set_wheel(1, 0);
    note_wheel_motion(0.5);
    window_set_wheel(5, 100);  // also forgets the half notch turned before
    note_wheel_motion(0.5);
    EXPECT_EQ(window_wheel(), 100);
    note_wheel_motion(1.5);
    EXPECT_EQ(window_wheel(), 110);
}

TEST(Wheel, NothingOrNonsenseTurnsNothing) {
    window_set_wheel(1, 0);
    for (const double turn : {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        note_wheel_motion(turn);
    }
    EXPECT_EQ(window_wheel(), 0);
    note_wheel_motion(1e12);  // a broken driver's number stays within the counter
    EXPECT_GT(window_wheel(), 0);
}

// The desktop's window kit reads SDL's precise turn, flipped where the system says so.
TEST(Wheel, DesktopKitCountsSdlPreciseTurns) {
    ASSERT_NE(window_open("wheel test", 800, 600), 0);
    const std::vector<uint32_t> pixels(800 * 600, 0);
    for (const bool flipped : {false, true}) {
        for (const wheel_case& c : wheel_cases) {
            window_set_wheel(1, 0);
            run_events(c.turns, flipped);
            window_update(pixels.data());
            EXPECT_EQ(window_wheel(), c.counter) << c.name << (flipped ? ", flipped" : "");
        }
    }
}
