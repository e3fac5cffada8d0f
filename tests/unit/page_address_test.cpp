// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's place beyond the frame in the real loops: a section the window asks for before
// the reader starts is the one it opens on; one asked for later opens as its button would, once
// the page is still; and the window is told the section and the line on top as they change.
#include <gtest/gtest.h>

#include "gfx/screen_layout.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader_fixture.h"

using namespace reader_fixture;

namespace {

scripted_input asking(int32_t section) {
    scripted_input input = keys({});
    input.asked_section = section;
    return input;
}

void until_still() {
    for (int32_t i = 0; i < 200 && transition_phase != transition_idle; ++i) frames(1);
}

}  // namespace

TEST(PageAddress, AnAskedSectionIsWhereTheReaderOpens) {
    const std::pair<int32_t, int32_t> cases[] = {
        {5, 5}, {section_count, section_count}, {0, 1}, {section_count + 1, 1}, {-1, 1}};  // asked, opened
    for (const auto& [asked, opened] : cases) {
        reset_scripted_platform();
        script = {asking(asked)};  // in force when the window opens
        start_reader({numbered_lines(50)});
        EXPECT_EQ(current_section, opened) << asked;
        EXPECT_EQ(loaded_section, opened) << asked;
        frame(keys({}));
        EXPECT_EQ(transition_phase, transition_idle) << asked;
        ASSERT_FALSE(shown_places.empty());
        EXPECT_EQ(shown_places.back().section, opened) << asked;
    }
}

TEST(PageAddress, AnAskedSectionOpensWithItsTransitionOnceThePageIsStill) {
    start_reader({});
    frame(asking(4));
    EXPECT_EQ(current_section, 4);
    EXPECT_EQ(transition_phase, transition_closing);
    // Asked again during the transition: the kit keeps it until the page is still.
    scripted_input again = asking(7);
    apply_input(again);
    run_reader_frame();
    EXPECT_EQ(current_section, 4);
    until_still();
    EXPECT_EQ(loaded_section, 4);
}

TEST(PageAddress, TheSectionShownOrNothingDoesNothing) {
    start_reader({});
    for (const int32_t asked : {1, 0, section_count + 1}) {
        frame(asking(asked));
        EXPECT_EQ(current_section, 1) << asked;
        EXPECT_EQ(transition_phase, transition_idle) << asked;
    }
}

TEST(PageAddress, TheWindowIsToldTheSectionAndTheLineOnTop) {
    start_reader({numbered_lines(10), numbered_lines(100)});
    frame(keys({}));
    EXPECT_EQ(shown_places.back(), (shown_place{1, 0, 32}));  // a short page shows from line 0
    // A click on section 2's button: the place follows the section as the transition begins.
    const screen_rect button = screen_buttons[section_places[2]].region;
    scripted_input click = keys({});
    click.mouse_x = button.x + button.w / 2;
    click.mouse_y = button.y + button.h / 2;
    click.left_button = 1;
    frame(click);
    EXPECT_EQ(shown_places.back().section, 2);
    until_still();
    press({vk_page_down});
    EXPECT_EQ(shown_places.back(), (shown_place{2, top_line, top_line + 32}));
    EXPECT_GT(top_line, 1);
    const size_t told = shown_places.size();
    const int32_t presented = frames_presented;
    frames(5);
    EXPECT_EQ(shown_places.size() - told, static_cast<size_t>(frames_presented - presented));  // every frame
}
