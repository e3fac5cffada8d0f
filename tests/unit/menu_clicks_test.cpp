// SPDX-License-Identifier: GPL-2.0-or-later
// Clicks of the mouse menu: which region chooses which section, the guards that keep a held
// button from acting twice, the mute and tune buttons with their cooldown, and quitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "music/tunes.h"
#include "program/lifecycle.h"

namespace {

using menu_fixture::menu_frame;
using menu_fixture::middle_x;
using menu_fixture::middle_y;

// One row of the section table: a click at (x, y) with the section and stripe phase set before it
// and expected after it. Phase 0 is idle, 1 closing and 2 opening. An accepted click changes both
// values, so a refused one must leave both as they were.
struct section_case {
    const char* name;
    int32_t x, y;
    int32_t section_before, phase_before;
    int32_t section_after, phase_after;
};

TEST(MenuClicks, SectionRegionsChooseTheirSectionOnlyWhenNewAndIdle) {
    // Boxes include their far edges: the first button takes x 72 to 241 and y 58 to 75, and 242
    // already misses. The hidden region is a single pixel, so its four neighbours are tried too.
    const section_case cases[] = {
        {"left column, first", 150, 66, 3, 0, 1, 1},
        {"left column, top-left pixel", 72, 58, 3, 0, 1, 1},
        {"left column, bottom-right pixel", 241, 75, 3, 0, 1, 1},
        {"right of the left column", 242, 66, 3, 0, 3, 0},
        {"gap between second and third", 150, 95, 1, 0, 1, 0},
        {"left column, fifth", 150, 144, 1, 0, 5, 1},
        {"right column, second", 600, 85, 1, 0, 7, 1},
        {"right column, fifth", 708, 152, 1, 0, 10, 1},
        {"hidden pixel", 351, 1, 1, 0, 11, 1},
        {"left of the hidden pixel", 350, 1, 1, 0, 1, 0},
        {"right of the hidden pixel", 352, 1, 1, 0, 1, 0},
        {"above the hidden pixel", 351, 0, 1, 0, 1, 0},
        {"below the hidden pixel", 351, 2, 1, 0, 1, 0},
        {"help", 700, 50, 1, 0, 12, 1},
        {"rules", 91, 56, 1, 0, 13, 1},
        {"the section already chosen", 600, 85, 7, 0, 7, 0},
        {"while the stripes close", 600, 85, 1, 1, 1, 1},
        {"while the stripes open", 600, 85, 1, 2, 1, 2},
    };
    for (const section_case& c : cases) {
        menu_fixture::set_up_menu();
        menu_fixture::page_of(100, 0);
        current_section = c.section_before;
        // Set after page_of, which puts the phase back to 0. In the other order the two stripe
        // rows would run on an idle page and the click would be accepted.
        transition_phase = c.phase_before;
        menu_frame(c.x, c.y, 1);
        EXPECT_EQ(current_section, c.section_after) << c.name;
        EXPECT_EQ(transition_phase, c.phase_after) << c.name;
    }
}

// Covers the cross, the mute button, section 7, tune 2 (button 14 + 2) and section 12. Each would
// change one of the checked values if hovering alone were enough.
TEST(MenuClicks, NothingActsWhileTheButtonIsUp) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(100, 0);
    const int32_t buttons[] = {12, 11, 7, 16, 20};
    for (int32_t b : buttons) menu_frame(middle_x(b), middle_y(b), 0);
    EXPECT_EQ(current_section, 1);
    EXPECT_EQ(quit_requested, 0);
    EXPECT_EQ(sound_off, 0);
    EXPECT_EQ(current_tune, 1);
    EXPECT_TRUE(calls_starting_with("xm_play").empty());
}

TEST(MenuClicks, QuitActsOnTheFirstFrameTheButtonIsDownOnTheCross) {
    menu_fixture::set_up_menu();
    menu_frame(middle_x(12), middle_y(12), 0);
    EXPECT_EQ(quit_requested, 0);
    menu_frame(middle_x(12), middle_y(12), 1);
    EXPECT_EQ(quit_requested, 1);
}

// Shared by all tunes, so the bytes cannot tell one tune from another; the sizes given in
// set_up_tunes do that.
const uint8_t module_bytes[4] = {1, 2, 3, 4};

// Tunes count from 1. Tune 3 gets size 1003, so "xm_play 1 1003 1" in the call record means tune 3
// was started.
void set_up_tunes() {
    for (int32_t t = 1; t <= tune_count; ++t) {
        tune_module[t] = module_bytes;
        tune_module_size[t] = 1000 + t;  // tells the tunes apart in the record
    }
}

TEST(MenuClicks, HeldMuteButtonSwitchesTheMusicEveryFifteenFrames) {
    menu_fixture::set_up_menu();
    set_up_tunes();
    // Differs from the starting tune 1, so the recorded 1003 shows that unmuting restarts the
    // current tune and not the first.
    current_tune = 3;
    std::vector<int32_t> switched_at;
    std::vector<int32_t> states;
    for (int32_t frame = 1; frame <= 50; ++frame) {
        const int32_t before = sound_off;
        menu_frame(middle_x(11), middle_y(11), 1);
        if (sound_off != before) {
            switched_at.push_back(frame);
            states.push_back(sound_off);
        }
    }
    // The first frame acts at once, then every fifteenth. A fifth switch would be due on frame 61,
    // beyond the 50 run here.
    EXPECT_EQ(switched_at, (std::vector<int32_t>{1, 16, 31, 46}));
    EXPECT_EQ(states, (std::vector<int32_t>{1, 0, 1, 0}));
    // Off stops the music; on starts the current tune again.
    EXPECT_EQ(platform_calls, (std::vector<std::string>{"xm_play 0 0 0", "xm_play 0 0 0", "xm_play 1 1003 1",
                                                        "xm_play 0 0 0", "xm_play 0 0 0", "xm_play 1 1003 1"}));
}

// An empty calls list means the click must not reach the music player at all, not even to stop it.
struct tune_case {
    const char* name;
    int32_t tune_before, sound_off_before, cooldown_before;
    int32_t clicked;  // tune whose button is pressed
    int32_t tune_after, sound_off_after;
    std::vector<std::string> calls;
};

// The current tune's button does nothing even while muted, so it does not unmute. Another tune's
// button stops the music, starts the new tune and clears the mute, unless a cooldown is still
// running.
TEST(MenuClicks, TuneButtonsStartAnotherTuneAndUnmuteButIgnoreTheCurrentOne) {
    const tune_case cases[] = {
        {"the current tune", 2, 0, 0, 2, 2, 0, {}},
        {"the current tune while muted", 2, 1, 0, 2, 2, 1, {}},
        {"another tune", 2, 0, 0, 4, 4, 0, {"xm_play 0 0 0", "xm_play 1 1004 1"}},
        {"another tune while muted", 2, 1, 0, 1, 1, 0, {"xm_play 0 0 0", "xm_play 1 1001 1"}},
        {"another tune in the cooldown", 2, 0, 3, 4, 2, 0, {}},
    };
    for (const tune_case& c : cases) {
        menu_fixture::set_up_menu();
        set_up_tunes();
        current_tune = c.tune_before;
        sound_off = c.sound_off_before;
        click_cooldown = c.cooldown_before;
        // Tune t has button 14 + t, so tune 4 is pressed through button 18.
        const int32_t button = 14 + c.clicked;
        menu_frame(middle_x(button), middle_y(button), 1);
        EXPECT_EQ(current_tune, c.tune_after) << c.name;
        EXPECT_EQ(sound_off, c.sound_off_after) << c.name;
        EXPECT_EQ(platform_calls, c.calls) << c.name;
    }
}

TEST(MenuClicks, HeldTuneButtonStartsItsTuneOnce) {
    menu_fixture::set_up_menu();
    set_up_tunes();
    // Button 17 belongs to tune 3. After the first frame tune 3 is the current one, so the held
    // button is ignored and does not renew the cooldown, which has run down to 0 within the 40
    // frames.
    for (int32_t frame = 0; frame < 40; ++frame) menu_frame(middle_x(17), middle_y(17), 1);
    EXPECT_EQ(current_tune, 3);
    // The prefix counts starts and leaves out the stop call that precedes a start.
    EXPECT_EQ(calls_starting_with("xm_play 1").size(), 1u);
    EXPECT_EQ(click_cooldown, 0);
}

}  // namespace
