// SPDX-License-Identifier: GPL-2.0-or-later
// The intro run through the real loop on the scripted platform: what start-up prepares, the
// swinging bars' depth from the clock, and the key chord switching logo, texts and scroller once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "intro/intro_text.h"
#include "intro/scene.h"
#include "intro_fixture.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

using namespace intro_fixture;

namespace {

scripted_input chord() {
    scripted_input input;
    input.keys_down = {chord_keys[0], chord_keys[1], chord_keys[2]};
    return input;
}

void start_intro() {
    start_up_before_window();
    ASSERT_EQ(open_window(), 1);
    start_up_after_window();
}

// Pixel (x, y) of a captured frame.
uint32_t captured(size_t frame, int32_t x, int32_t y) {
    return captured_frames[frame][static_cast<size_t>(y * 800 + x)];
}

// How many of the logo's coloured pixels (half 0 or 65) a captured frame shows where it should.
int32_t logo_pixels_shown(size_t frame, int32_t half, int32_t* coloured) {
    int32_t shown = 0;
    *coloured = 0;
    for (int32_t y = 105; y <= 169; ++y) {
        for (int32_t x = 49; x <= 749; ++x) {
            const uint32_t colour = logo_colour_at(x, y, half);
            *coloured += colour != 0;
            shown += colour != 0 && captured(frame, x, y) == colour;
        }
    }
    return shown;
}

}  // namespace

TEST(IntroLoop, StartUpPreparesTheLogoTheFontAndTheNormalTexts) {
    start_up_before_window();
    EXPECT_EQ(logo_palette[2], 0xdc5654u);
    EXPECT_EQ(intro_font_palette[1], 0xfcfefcu);
    EXPECT_EQ(intro_lines[1], "...THE HOME OF THE REAL VELLORIX");
    EXPECT_EQ(intro_scroll_text.substr(0, 62), std::string(61, ' ') + "T");
    EXPECT_EQ(intro_scroll_pos, 1);
    EXPECT_EQ(intro_scroll_shift, 0.0);
}

TEST(IntroLoop, SwingingBarsLieInFrontOfTheLogoOnlyWhileTheWaveRises) {
    struct depth_case {
        const char* name;
        double clock;   // at the first frame
        double step;    // per frame
        int32_t frame;  // the frame looked at
        bool in_front;
    };
    // At clock 0 the wave is at 130: above the 70 it starts from, then standing still.
    const depth_case cases[] = {
        {"first frame, up from 70", 0.0, 0.0, 1, true},
        {"standing still", 0.0, 0.0, 2, false},
        {"moving down the screen", -0.05, 1.0 / 60.0, 2, true},
        {"moving up the screen", 0.756, 1.0 / 60.0, 2, false},
    };
    for (const depth_case& c : cases) {
        reset_scripted_platform();
        alternate_set = 0;
        intro_wave = 70.0;
        scripted_clock = c.clock;
        clock_step = c.step;
        frames_to_capture = {c.frame};
        start_intro();
        for (int32_t f = 0; f < c.frame; ++f) run_intro_frame();
        ASSERT_EQ(captured_frames.size(), 1u) << c.name;
        EXPECT_EQ(wave_increasing, c.in_front ? 1 : 0) << c.name;
        const int32_t top = static_cast<int32_t>(std::lrint(intro_wave));
        ASSERT_LT(top, 169) << c.name << ": the bars must cross the logo";
        const std::vector<band> wave = wave_bands(top);
        int32_t covered = 0;
        int32_t logo_on_top = 0;
        for (int32_t y = std::max(top, 105); y <= 169; ++y) {
            for (int32_t x = 50; x <= 749; ++x) {
                const uint32_t logo = logo_colour_at(x, y, 0);
                if (logo == 0 || logo == band_colour(wave, y)) continue;
                covered += captured(0, x, y) == band_colour(wave, y);
                logo_on_top += captured(0, x, y) == logo;
            }
        }
        EXPECT_GT(covered + logo_on_top, 1000) << c.name;
        EXPECT_EQ(c.in_front ? logo_on_top : covered, 0) << c.name;
    }
}

TEST(IntroLoop, TheChordSwitchesLogoAndTextsOnceAndRestartsTheScroller) {
    clock_step = 0.0;  // the bars stand still, behind the logo, after the first frame
    script.assign(420, scripted_input{});
    for (size_t f = 301; f <= 305; ++f) script[f] = chord();  // held for five frames
    for (size_t f = 400; f <= 402; ++f) script[f] = chord();  // and pressed again later
    frames_to_capture = {301, 302};
    start_intro();
    for (int32_t f = 1; f <= 300; ++f) run_intro_frame();
    EXPECT_GT(intro_scroll_pos, 30) << "the normal text is well under way";
    run_intro_frame();  // frame 301: drawn normal; the chord fires after it is shown
    EXPECT_EQ(alternate_set, 1);
    EXPECT_EQ(intro_lines[1], "...THE HOME OF THE REAL CRACKERS");
    EXPECT_EQ(intro_scroll_text.substr(0, 61), std::string(61, ' '));
    EXPECT_EQ(intro_scroll_text.size(), 617u);
    EXPECT_EQ(intro_scroll_pos, 1);
    EXPECT_EQ(intro_scroll_shift, 0.0);
    run_intro_frame();  // frame 302: the alternate logo, and the scroller at the leading spaces
    ASSERT_EQ(captured_frames.size(), 2u);
    int32_t coloured = 0;
    EXPECT_EQ(logo_pixels_shown(0, 0, &coloured), coloured) << "frame 301 shows the normal logo";
    EXPECT_EQ(logo_pixels_shown(1, 65, &coloured), coloured) << "frame 302 shows the alternate logo";
    int32_t normal_only_shown = 0;
    for (int32_t y = 105; y <= 169; ++y) {
        for (int32_t x = 49; x <= 749; ++x) {
            const uint32_t normal = logo_colour_at(x, y, 0);
            normal_only_shown += normal != 0 && logo_colour_at(x, y, 65) == 0 && captured(1, x, y) == normal;
        }
    }
    EXPECT_EQ(normal_only_shown, 0) << "frame 302 shows nothing of the normal logo";
    int32_t scroller_ink[2] = {0, 0};
    for (size_t frame = 0; frame < 2; ++frame) {
        for (int32_t y = 482; y < 498; ++y) {
            for (int32_t x = 0; x < 800; ++x) scroller_ink[frame] += captured(frame, x, y) != 0;
        }
    }
    EXPECT_GT(scroller_ink[0], 100);
    EXPECT_EQ(scroller_ink[1], 0);
    // Pressing the chord again changes nothing: the scroller runs on from its restart.
    for (int32_t f = 303; f <= 402; ++f) run_intro_frame();
    EXPECT_EQ(intro_scroll_pos, 1 + (402 - 301 - 1) / 8);
    EXPECT_EQ(intro_lines[1], "...THE HOME OF THE REAL CRACKERS");
}
