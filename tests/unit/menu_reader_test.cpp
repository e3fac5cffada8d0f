// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse menu inside the real reader loop: a button still held from the intro, and the road
// of one click from the section button through the status panel to the new page (over pages of
// the test's own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/menu.h"
#include "gfx/frame_buffer.h"
#include "gfx/screen_layout.h"
#include "menu_fixture.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader_fixture.h"
#include "status_reading_font.h"

namespace {

scripted_input at_mouse(int32_t x, int32_t y, int32_t button, std::set<int32_t> keys = {}) {
    scripted_input input;
    input.mouse_x = x;
    input.mouse_y = y;
    input.left_button = button;
    input.keys_down = std::move(keys);
    return input;
}

struct held_case {
    const char* name;
    int32_t x, y;
    int32_t quits, section, tune;
};

TEST(MenuInTheReader, ButtonHeldFromTheIntroActsOnWhatLiesUnderItInTheFirstFrame) {
    const held_case cases[] = {
        {"close cross", 38, 67, 1, 1, 1},
        {"section 7", 600, 85, 0, 7, 1},
        {"tune 3", 399, 24, 0, 1, 3},
    };
    for (const held_case& c : cases) {
        reset_scripted_platform();
        quit_requested = 0;
        current_section = 1;
        current_tune = 1;
        transition_phase = 0;
        // One intro frame, then the press that ends the intro, held into the first reader frame
        // only; Escape ends the reader later if the button did not.
        script = {at_mouse(0, 0, 0), at_mouse(c.x, c.y, 1), at_mouse(300, 5, 0), at_mouse(300, 5, 0),
                  at_mouse(300, 5, 0, {vk_escape})};
        EXPECT_EQ(run_magazine(), 0) << c.name;
        EXPECT_EQ(quit_requested, c.quits) << c.name;
        EXPECT_EQ(frames_presented, c.quits == 1 ? 2 : 4) << c.name;
        EXPECT_EQ(current_section, c.section) << c.name;
        EXPECT_EQ(current_tune, c.tune) << c.name;
    }
}

int32_t end_line_of(int32_t s) {
    const std::span<const std::string_view> lines = section_lines(s);
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line] == "<END>") return static_cast<int32_t>(line);
    }
    return 1;
}

// A button pixel as the frame shows it: the background, the selection box if marked, then the glow.
uint32_t button_pixel(int32_t i, bool marked) {
    const menu_button& b = menu_buttons[i];
    uint32_t pixel = reader_background[b.y * frame_width + b.x];
    if (marked) pixel = menu_fixture::blended(pixel, 100, 120, 40, 40);
    return menu_fixture::blended(pixel, b.glow, b.red, b.green, b.blue);
}

TEST(MenuInTheReader, RoadOfOneClickFromTheButtonToTheNewPage) {
    // Sections 1 and 7 of the test's own, longer than a screenful, whatever the issue holds.
    std::vector<std::vector<std::string>> sections(7);
    sections[0] = sections[6] = reader_fixture::numbered_lines(60);
    reader_fixture::start_reader(sections);
    reading_font::lay();
    const scripted_input away = at_mouse(300, 5, 0);
    apply_input(away);
    run_reader_frame();
    ASSERT_EQ(loaded_section, 1);
    apply_input(at_mouse(600, 85, 1));  // button 7
    run_reader_frame();
    EXPECT_EQ(current_section, 7);
    EXPECT_EQ(transition_phase, 1);
    apply_input(away);
    frames_to_capture = {frames_presented + 1};
    run_reader_frame();
    ASSERT_EQ(captured_frames.size(), 1u);
    std::copy(captured_frames[0].begin(), captured_frames[0].end(), frame_buffer);
    // From the next frame on the highlight and the panel name section 7; the old page stays.
    EXPECT_EQ(menu_fixture::at(539, 77), button_pixel(7, true));
    EXPECT_EQ(menu_fixture::at(72, 58), button_pixel(1, false));
    EXPECT_EQ(reading_font::read_line(266, 74, 9, 30), section_names[7]);
    // The first stripes lie on rows 169 and 556; between them the old page still shows.
    int32_t stripe_pixels = 0;
    int32_t text_pixels = 0;
    for (int32_t x = page_box.x; x <= right_of(page_box); ++x) {
        stripe_pixels += menu_fixture::at(x, 169) == 0 && menu_fixture::at(x, 556) == 0;
        for (int32_t y = 170; y <= 555; ++y) text_pixels += menu_fixture::at(x, y) != 0;
    }
    EXPECT_EQ(stripe_pixels, page_box.w + 1);
    EXPECT_GT(text_pixels, 1000);
    EXPECT_EQ(loaded_section, 1);
    for (int32_t frame = 2; frame <= 48; ++frame) run_reader_frame();
    EXPECT_EQ(loaded_section, 1);
    EXPECT_EQ(page_end_line, end_line_of(1));
    run_reader_frame();
    EXPECT_EQ(loaded_section, 7);
    EXPECT_EQ(page_end_line, end_line_of(7));
    EXPECT_EQ(top_line, 1);
    EXPECT_EQ(transition_phase, 2);
}

}  // namespace
