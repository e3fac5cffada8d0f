// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table against the sources it is made of: each row plays the module composed from the
// score the issue's catalogue names for it, with the catalogue's title and composer; and the
// music calls that starting, stopping, switching off and on again make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "controls/menu.h"
#include "music/tunes.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

namespace {

std::string started(int32_t n) { return "xm_play 1 " + std::to_string(tune_module_size[n]) + " 1"; }

// One menu frame with the mouse in the middle of button b, the left button as given.
void click_frame(int32_t b, int32_t button) {
    scripted_input input;
    input.mouse_x = menu_buttons[b].x + menu_buttons[b].w / 2;
    input.mouse_y = menu_buttons[b].y + menu_buttons[b].h / 2;
    input.left_button = button;
    apply_input(input);
    update_mouse_menu();
}

// A tune as the catalogue of the issue this build is for lists it, and the name its score
// gives the module.
struct listed_tune {
    std::string score, title, composer, module_name;
};

std::vector<listed_tune> catalogue_tunes() {
    std::vector<listed_tune> tunes(1);
    std::ifstream catalogue(std::string(VELLORIX_ASSETS_DIR) + "/contents.txt");
    const std::regex tune_line(R"re(^ *tune +[0-9]+ +(\S+) +"([^"]*)" +"([^"]*)" *$)re");
    const std::regex module_line(R"re(^module +"([^"]*)")re");
    std::smatch m;
    for (std::string line; std::getline(catalogue, line);) {
        if (!std::regex_match(line, m, tune_line)) continue;
        listed_tune t{m[1], m[2], m[3], ""};
        // The issue's own score, else the house's.
        std::filesystem::path score = std::filesystem::path(VELLORIX_ASSETS_DIR) / "music" / t.score;
        if (!std::filesystem::exists(score))
            score = std::filesystem::path(VELLORIX_SOURCE_DIR) / "assets/music" / t.score;
        std::ifstream in(score);
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, m, module_line)) t.module_name = m[1];
        tunes.push_back(t);
    }
    return tunes;
}

}  // namespace

TEST(TuneTable, EveryRowPlaysTheModuleOfItsScoreUnderTheCataloguesNames) {
    start_up_before_window();
    const std::vector<listed_tune> tunes = catalogue_tunes();
    ASSERT_EQ(tunes.size(), static_cast<size_t>(tune_count) + 1);
    for (int32_t n = 1; n <= tune_count; ++n) {
        const listed_tune& t = tunes[static_cast<size_t>(n)];
        ASSERT_FALSE(t.module_name.empty()) << t.score << " names no module";
        const std::string header(reinterpret_cast<const char*>(tune_module[n]), 37);
        EXPECT_EQ(header.substr(0, 17), "Extended Module: ") << n;
        EXPECT_EQ(header.substr(17, 20), t.module_name + std::string(20 - t.module_name.size(), '\0'))
            << "row " << n << " plays another module than " << t.score << "'s";
        const std::filesystem::path composed =
            std::filesystem::path(VELLORIX_BINARY_DIR) / "generated/music" / ("tune" + std::to_string(n) + ".xm");
        EXPECT_EQ(tune_module_size[n], static_cast<int32_t>(std::filesystem::file_size(composed))) << n;
        EXPECT_EQ(tune_title[n], t.title) << n;
        EXPECT_EQ(tune_composer[n], t.composer) << n;
    }
}

TEST(TuneTable, StartTuneAlwaysStopsFirstAndStartsOnlyTunesOneToFour) {
    assign_tune_texts();
    attach_tune_modules();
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
