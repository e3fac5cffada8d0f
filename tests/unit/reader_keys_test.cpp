// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys beyond the arrows in the real reader loop: a screenful, the first and last
// screenful, the sections in turn, help, the four tunes, the sound and the window; and that
// none of them acts in the intro.
#include <gtest/gtest.h>

#include "controls/search.h"
#include "music/tunes.h"
#include "reader/page.h"
#include "reader_fixture.h"
#include "status_reading_font.h"

using namespace reader_fixture;

namespace {

struct page_key_case {
    const char* name;
    int32_t end_line;  // of section 1
    int32_t top_before;
    std::set<int32_t> keys;
    int32_t top_after, offset_after;
};

}  // namespace

TEST(ReaderKeys, PageKeysMoveAScreenfulLessOneLineWithinTheWheelsLimits) {
    // A fresh page shows line 1 at offset 1; the page keys keep the offset, Home and End rest at 0.
    const page_key_case cases[] = {
        {"page down", 101, 1, {vk_page_down}, 33, 1},
        {"page down near the end", 101, 60, {vk_page_down}, 68, 1},
        {"page up", 101, 40, {vk_page_up}, 8, 1},
        {"page up near the top", 101, 20, {vk_page_up}, 0, 1},
        {"home", 101, 40, {vk_home}, 0, 0},
        {"end", 101, 1, {vk_end}, 68, 0},
        {"page down on a short page", 21, 0, {vk_page_down}, 0, 0},
        {"end on a short page", 21, 0, {vk_end}, 0, 0},
    };
    for (const page_key_case& c : cases) {
        reset_scripted_platform();
        start_reader({numbered_lines(c.end_line - 1)});
        frame(keys({}));
        if (c.top_before != top_line) scroll_lines(c.top_before - top_line);
        ASSERT_EQ(top_line, c.top_before) << c.name;
        press(c.keys);
        EXPECT_EQ(top_line, c.top_after) << c.name;
        EXPECT_EQ(scroll_offset, c.offset_after) << c.name;
    }
}

TEST(ReaderKeys, HeldPageDownActsOncePerPress) {
    start_reader({numbered_lines(200)});
    for (int32_t i = 0; i < 20; ++i) frame(keys({vk_page_down}));
    EXPECT_EQ(top_line, 1 + 32);
    frame(keys({}));
    press({vk_page_down});
    EXPECT_EQ(top_line, 1 + 64);
}

TEST(ReaderKeys, TabAndShiftTabGoRoundTheSectionsInNumberOrderWithTheTransition) {
    start_reader({});
    const struct {
        std::set<int32_t> keys;
        int32_t section;
    } steps[] = {{{vk_tab}, 2}, {{vk_shift, vk_tab}, 1}, {{vk_shift, vk_tab}, 13}, {{vk_tab}, 1}, {{vk_f1}, 12}};
    for (const auto& step : steps) {
        press(step.keys);
        EXPECT_EQ(current_section, step.section);
        EXPECT_EQ(transition_phase, transition_closing) << "the usual transition carries the change";
        frames(100);
        EXPECT_EQ(loaded_section, step.section);
    }
}

TEST(ReaderKeys, FunctionKeysChooseTunesAndMSwitchesTheSoundAsTheButtonsDo) {
    start_reader({});
    reading_font::lay();  // the panel's lines can be read back out of the frame
    const auto panel_line = [] {
        return reading_font::read_line(status_panel.x, panel_title_row, panel_value_variant, 27);
    };
    press({vk_f5 + 2});  // tune 3
    EXPECT_EQ(panel_line(), tune_title[3]);
    press({vk_f5 + 2});  // the tune already chosen: nothing
    press({'M'});        // off
    EXPECT_EQ(panel_line(), "Sound is switched off.");
    press({vk_f5 + 2});  // still nothing, also while the sound is off
    press({'M'});        // on: tune 3 from its start
    press({'M'});        // off
    press({vk_f5 + 1});  // another tune switches the sound on with it
    EXPECT_EQ(panel_line(), tune_title[2]);
    const std::string tune2 = "xm_play 1 " + std::to_string(tune_module_size[2]) + " 1";
    const std::string tune3 = "xm_play 1 " + std::to_string(tune_module_size[3]) + " 1";
    const std::vector<std::string> expected = {"xm_play 0 0 0", tune3,           "xm_play 0 0 0", "xm_play 0 0 0",
                                               tune3,           "xm_play 0 0 0", "xm_play 0 0 0", tune2};
    EXPECT_EQ(calls_starting_with("xm_play"), expected);
    EXPECT_EQ(current_tune, 2);
    EXPECT_EQ(sound_off, 0);
}

TEST(ReaderKeys, ElevenOrAltEnterSwitchesBetweenWindowAndFullScreen) {
    start_reader({});
    press({vk_f11});
    press({vk_alt, vk_return});
    press({vk_return});  // Enter alone does nothing in the reader
    EXPECT_EQ(calls_starting_with("window_switch_mode").size(), 2u);
}

TEST(ReaderKeys, NoneActsDuringTheIntro) {
    // Every new key held in the intro's frames, then Escape; the reader starts as always.
    scripted_input every_key;
    every_key.keys_down = {vk_page_down, vk_end, vk_tab, vk_f1, vk_f5 + 1, 'M', vk_f11, vk_control, 'F'};
    every_key.typed = "/m";
    scripted_input escape;
    escape.keys_down = {vk_escape};
    script = {every_key, every_key, every_key, escape, scripted_input{}, escape};
    EXPECT_EQ(run_magazine(), 0);
    EXPECT_EQ(current_section, 1);
    EXPECT_EQ(current_tune, 1);
    EXPECT_EQ(sound_off, 0);
    EXPECT_FALSE(search_open);
    EXPECT_TRUE(calls_starting_with("window_switch_mode").empty());
    const std::vector<std::string> music = {"xm_play 0 0 0", "xm_play 1 " + std::to_string(tune_module_size[1]) + " 1"};
    EXPECT_EQ(calls_starting_with("xm_play"), music);
}
