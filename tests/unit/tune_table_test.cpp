// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table as start-up fills it from the embedded modules, and the music calls that
// starting, stopping, switching off and on again make.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/tune1_xm.h"
#include "assets/tune2_xm.h"
#include "assets/tune3_xm.h"
#include "assets/tune4_xm.h"
#include "controls/menu.h"
#include "music/tunes.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

namespace {

const uint8_t* const embedded[5] = {nullptr, tune1_xm, tune2_xm, tune3_xm, tune4_xm};
const int32_t embedded_size[5] = {0, sizeof(tune1_xm), sizeof(tune2_xm), sizeof(tune3_xm), sizeof(tune4_xm)};

std::string started(int32_t n) { return "xm_play 1 " + std::to_string(embedded_size[n]) + " 1"; }

// One menu frame with the mouse in the middle of button b, the left button as given.
void click_frame(int32_t b, int32_t button) {
    scripted_input input;
    input.mouse_x = menu_buttons[b].x + menu_buttons[b].w / 2;
    input.mouse_y = menu_buttons[b].y + menu_buttons[b].h / 2;
    input.left_button = button;
    apply_input(input);
    update_mouse_menu();
}

}  // namespace

TEST(TuneTable, StartUpPointsEveryRowAtItsEmbeddedModuleWithTitleAndComposer) {
    start_up_before_window();
    for (int32_t n = 1; n <= tune_count; ++n) {
        EXPECT_EQ(tune_module[n], embedded[n]) << n;
        EXPECT_EQ(tune_module_size[n], embedded_size[n]) << n;
        EXPECT_EQ(std::memcmp(tune_module[n], "Extended Module: ", 17), 0) << n;
        EXPECT_FALSE(tune_title[n].empty()) << n;
        EXPECT_FALSE(tune_composer[n].empty()) << n;
        EXPECT_LE(tune_title[n].size(), 27u) << tune_title[n];
        EXPECT_LE(tune_composer[n].size(), 27u) << tune_composer[n];
        for (int32_t other = 1; other < n; ++other) EXPECT_NE(tune_title[n], tune_title[other]);
    }
}

TEST(TuneTable, StartTuneAlwaysStopsFirstAndStartsOnlyTunesOneToFour) {
    struct start_case {
        int32_t n;
        std::vector<std::string> calls;
    };
    const start_case cases[] = {
        {-1, {"xm_play 0 0 0"}},
        {0, {"xm_play 0 0 0"}},
        {1, {"xm_play 0 0 0", started(1)}},
        {2, {"xm_play 0 0 0", started(2)}},
        {3, {"xm_play 0 0 0", started(3)}},
        {4, {"xm_play 0 0 0", started(4)}},
        {5, {"xm_play 0 0 0"}},
    };
    assign_tune_texts();
    attach_tune_modules();
    for (const start_case& c : cases) {
        reset_scripted_platform();
        start_tune(c.n);
        EXPECT_EQ(platform_calls, c.calls) << "start_tune " << c.n;
    }
    reset_scripted_platform();
    stop_tune();
    EXPECT_EQ(platform_calls, std::vector<std::string>{"xm_play 0 0 0"});
}

// The mouse menu switches to tune 3, then the sound off and on again: the last start is
// tune 3 afresh from its first pattern, as a new start of the whole image.
TEST(TuneTable, SoundOffThenOnStartsTheSelectedTuneAgainFromTheTop) {
    assign_tune_texts();
    attach_tune_modules();
    build_menu_buttons();
    const int32_t tune_three_button = first_tune_button + 2;
    click_frame(tune_three_button, 1);
    for (int32_t i = 0; i < 20; ++i) click_frame(mute_button, 0);
    click_frame(mute_button, 1);
    for (int32_t i = 0; i < 20; ++i) click_frame(mute_button, 0);
    click_frame(mute_button, 1);
    EXPECT_EQ(current_tune, 3);
    EXPECT_EQ(sound_off, 0);
    const std::vector<std::string> expected = {"xm_play 0 0 0", started(3),   // tune 3 chosen
                                               "xm_play 0 0 0",               // sound off
                                               "xm_play 0 0 0", started(3)};  // sound on
    EXPECT_EQ(calls_starting_with("xm_play"), expected);
}
