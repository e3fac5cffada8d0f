// SPDX-License-Identifier: GPL-2.0-or-later
// The program frame run frame by frame on the scripted platform: start-up order, the loops'
// exit tests, the key chord, the hand-over and the end of the run.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/content_data.h"
#include "assets/psid_tune.h"
#include "controls/menu.h"
#include "gfx/screen_layout.h"
#include "intro/intro_text.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/render.h"
#include "scripted_platform.h"

namespace {

scripted_input nothing() { return scripted_input{}; }

scripted_input keys(std::set<int32_t> down) {
    scripted_input input;
    input.keys_down = std::move(down);
    return input;
}

scripted_input tapped(int32_t vk) {
    scripted_input input;
    input.keys_tapped = {vk};
    return input;
}

scripted_input button() {
    scripted_input input;
    input.left_button = 1;
    return input;
}

// Index of the first recorded call equal to call, or -1.
int32_t position_of(const std::string& call, int32_t from = 0) {
    for (size_t i = static_cast<size_t>(from); i < platform_calls.size(); ++i) {
        if (platform_calls[i] == call) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

// What the order is for: the window is set up before it opens (no close, full screen), its
// wheel is known before the menu remembers it, the system pointer is gone before the first
// frame, and the intro tune starts only once there is a window, before the first frame.
TEST(Lifecycle, StartUpSetsUpTheWindowBeforeItOpensAndStartsTheTuneOnlyOnceItIs) {
    script = {nothing(), keys({vk_escape}), nothing(), keys({vk_escape})};
    EXPECT_EQ(run_magazine(), 0);
    const int32_t opened = position_of("window_open THE VELLORIX 800 600");
    ASSERT_GE(opened, 0);
    EXPECT_LT(position_of("window_set_close_allowed 0"), opened);
    EXPECT_LT(position_of("window_set_mode 0"), opened);
    EXPECT_GT(position_of("window_set_wheel 1 0"), opened);
    EXPECT_EQ(wheel_seen, 0);
    const int32_t first_frame = position_of("window_update");
    EXPECT_LT(position_of("hide_system_pointer"), first_frame);
    ASSERT_EQ(calls_starting_with("sid_start").size(), 1u);
    const int32_t sid = position_of(calls_starting_with("sid_start")[0]);
    EXPECT_GT(sid, opened);
    EXPECT_EQ(calls_starting_with("sid_start")[0], "sid_start 1 " + std::to_string(sizeof psid_tune) + " 2");
    EXPECT_LT(sid, position_of("sid_resume"));
    EXPECT_LT(position_of("sid_resume"), first_frame);
    EXPECT_EQ(issue_title, issue_title_text);  // as the issue file gives it
}

TEST(Lifecycle, NoDisplayEndsWithMinusOneBeforeAnySound) {
    window_open_result = 0;
    EXPECT_EQ(run_magazine(), -1);
    // The chip may have been readied while the window was tried; no sound was started.
    EXPECT_TRUE(calls_starting_with("sid_start").empty());
    EXPECT_TRUE(calls_starting_with("sid_resume").empty());
    EXPECT_TRUE(calls_starting_with("xm_play").empty());
    EXPECT_TRUE(calls_starting_with("window_update").empty());
    EXPECT_EQ(platform_calls.back(), "window_open THE VELLORIX 800 600");
}

// Quiet by default, as the program reports nothing; --verbose names the window's presentation.
TEST(Lifecycle, OnlyVerboseSaysHowTheFramesReachTheScreen) {
    for (const bool verbose : {false, true}) {
        ASSERT_EQ(read_options(verbose ? 2 : 1, std::array<const char*, 2>{"vellorix", "--verbose"}.data()), -1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(open_window(), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  verbose ? "vellorix: frames through " + std::string(window_presentation()) + "\n" : "");
    }
}

// How many intro frames run before the intro ends, for what the user does in frame 3.
struct intro_exit_case {
    const char* name;
    scripted_input input;
    bool ends_at_frame_3;
};

TEST(Lifecycle, IntroEndsOnEscapePressedOrTheLeftButtonButNotOnATap) {
    const intro_exit_case cases[] = {
        {"escape down and pressed", keys({vk_escape}), true},
        {"left button", button(), true},
        {"tap between two frames", tapped(vk_escape), false},
    };
    for (const intro_exit_case& c : cases) {
        reset_scripted_platform();
        script = {nothing(), nothing(), nothing(), c.input, nothing()};
        start_up_before_window();
        ASSERT_EQ(open_window(), 1);
        start_up_after_window();
        int32_t frames = 0;
        while (!intro_should_end() && frames < 6) {
            run_intro_frame();
            ++frames;
        }
        EXPECT_EQ(frames == 3, c.ends_at_frame_3) << c.name << ": " << frames << " frames";
    }
}

TEST(Lifecycle, EscapeHeldFromTheIntroEndsTheReaderOnlyWhenPressedAgain) {
    // Held from frame 2 to frame 9, released, then pressed again in frame 12.
    script.assign(20, nothing());
    for (int32_t f = 2; f < 10; ++f) script[static_cast<size_t>(f)] = keys({vk_escape});
    script[12] = keys({vk_escape});
    EXPECT_EQ(run_magazine(), 0);
    const int32_t handover = position_of("sid_stop");
    ASSERT_GE(handover, 0);
    EXPECT_EQ(frames_presented, 12);
    int32_t intro_frames = 0;
    for (int32_t i = 0; i < handover; ++i) intro_frames += platform_calls[static_cast<size_t>(i)] == "window_update";
    EXPECT_EQ(intro_frames, 2);
}

TEST(Lifecycle, HandOverStopsTheIntroTuneWaitsAndStartsTuneOne) {
    script = {nothing(), keys({vk_escape}), nothing(), keys({vk_escape})};
    EXPECT_EQ(run_magazine(), 0);
    const int32_t stop = position_of("sid_stop");
    ASSERT_GE(stop, 0);
    const std::vector<std::string> expected = {"sid_stop", "sleep_ms 50", "xm_play 0 0 0",
                                               "xm_play 1 " + std::to_string(tune_module_size[1]) + " 1"};
    EXPECT_EQ(std::vector<std::string>(platform_calls.begin() + stop, platform_calls.begin() + stop + 4), expected);
}

// What the reader loop's order is for: a frame is drawn whole before it is presented, so what
// is presented is this frame's, with the menu's pointer on top of everything drawn before it
// (here the status panel's text); the loop rests after presenting, before it draws again, and
// each frame advances the rainbow once.
TEST(Lifecycle, AReaderFrameIsDrawnWholeThenPresentedThenTheLoopRests) {
    scripted_input over_panel;
    over_panel.mouse_x = status_panel.x + 2;  // the pointer's tip on the panel's second text line
    over_panel.mouse_y = panel_section_row + 4;
    scripted_input leave = over_panel;
    leave.keys_down = {vk_escape};
    script = {nothing(), keys({vk_escape}), over_panel, over_panel, over_panel, leave};
    frames_to_capture = {4};
    EXPECT_EQ(run_magazine(), 0);
    ASSERT_EQ(captured_frames.size(), 1u);
    const std::vector<uint32_t>& presented = captured_frames[0];
    const auto pixel = [&](int32_t x, int32_t y) { return presented[static_cast<size_t>(y * 800 + x)]; };
    // Picture A's outline: its first row and column, over the panel.
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pixel(over_panel.mouse_x + i, over_panel.mouse_y), 0x111122u) << "row 0, column " << i;
        EXPECT_EQ(pixel(over_panel.mouse_x, over_panel.mouse_y + i), 0x111122u) << "column 0, row " << i;
    }
    // Every reader frame presented was followed by a rest before the next one was drawn.
    const int32_t first_reader_call = position_of("xm_play 0 0 0");
    int32_t presents = 0;
    bool rested = true;
    for (size_t i = static_cast<size_t>(first_reader_call); i < platform_calls.size(); ++i) {
        const std::string& call = platform_calls[i];
        if (call == "window_update") {
            EXPECT_TRUE(rested) << "reader frame " << presents << " was drawn without a rest after the one before";
            rested = false;
            ++presents;
        } else if (call.rfind("sleep_ms ", 0) == 0 && std::stoi(call.substr(9)) >= 1) {
            rested = true;
        }
    }
    EXPECT_TRUE(rested) << "no rest after the last reader frame";
    EXPECT_EQ(presents, 4);
    EXPECT_EQ(rule_phase, presents * 14);
}

TEST(Lifecycle, TheQuitButtonEndsTheReaderBeforeItsNextFrame) {
    scripted_input on_the_cross;
    on_the_cross.mouse_x = screen_buttons[quit_button].region.x + 5;
    on_the_cross.mouse_y = screen_buttons[quit_button].region.y + 5;
    scripted_input pressed = on_the_cross;
    pressed.left_button = 1;
    // Escape ends the intro after one frame; the reader's fourth frame sees the button down on
    // the cross, is presented, and no frame follows it.
    script = {nothing(), keys({vk_escape}), on_the_cross, on_the_cross, pressed, pressed, pressed};
    EXPECT_EQ(run_magazine(), 0);
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(frames_presented, 5);
}

TEST(Lifecycle, KeyChordFiresOnceWhileAllThreeKeysAreHeld) {
    const std::set<int32_t> chord(std::begin(chord_keys), std::end(chord_keys));
    std::set<int32_t> two_of_them(chord);
    two_of_them.erase(chord_keys[2]);
    script = {nothing(), keys(two_of_them), keys(two_of_them), keys(chord), keys(chord), keys(chord), nothing()};
    start_up_before_window();
    ASSERT_EQ(open_window(), 1);
    std::vector<int32_t> alternate_after_frame;
    for (int32_t f = 0; f < 6; ++f) {
        run_intro_frame();
        alternate_after_frame.push_back(alternate_set);
    }
    EXPECT_EQ(alternate_after_frame, (std::vector<int32_t>{0, 0, 1, 1, 1, 1}));
}
