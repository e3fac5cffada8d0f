// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing sections by key in the real reader loop: the number keys through the transition the
// buttons use, typed into the search field while it is open, and section keys pressed while a
// transition runs adding up instead of being lost; a click in that time still does nothing.
#include <gtest/gtest.h>

#include "controls/search.h"
#include "gfx/screen_layout.h"
#include "reader/page.h"
#include "reader_fixture.h"

using namespace reader_fixture;

namespace {

// One step of a sequence: keys held for a frame, then `wait` frames with nothing held.
struct key_step {
    std::set<int32_t> keys;
    int32_t wait;
};

// A click held for a frame on a section's button, then released.
void click_section_button(int32_t s) {
    scripted_input input = keys({});
    const screen_rect r = screen_buttons[s].region;
    input.mouse_x = r.x + r.w / 2;
    input.mouse_y = r.y + r.h / 2;
    input.left_button = 1;
    frame(input);
    frame(keys({}));
}

void settle() { frames(400); }

}  // namespace

TEST(SectionKeys, NumberKeysChooseSectionsOneToTenThroughTheButtonsTransition) {
    start_reader({});
    const struct { int32_t key, section; } cases[] = {{'1' + 8, 9}, {'0', 10}, {'1', 1}, {'1' + 4, 5}};
    for (const auto& c : cases) {
        press({c.key});
        EXPECT_EQ(current_section, c.section) << "the panel and the highlight name it at once";
        EXPECT_EQ(transition_phase, transition_closing);
        EXPECT_NE(loaded_section, c.section) << "the old page is covered first";
        settle();
        EXPECT_EQ(loaded_section, c.section);
        EXPECT_EQ(top_line, 0) << "a fresh short page";
    }
    press({'1' + 4});  // the section shown: nothing happens
    EXPECT_EQ(transition_phase, transition_idle);
}

TEST(SectionKeys, NumbersGoIntoTheOpenSearchFieldNotToTheSections) {
    std::vector<std::vector<std::string>> sections(13);
    sections[6] = {" the 1997 chart"};
    start_reader(sections);
    press({vk_control, 'F'});
    // The keyboard gives a digit as a key and as typed text, both in the same frame.
    press({'1'}, "1");
    press({'1' + 8}, "9");
    press({'1' + 8}, "9");
    press({'1' + 6}, "7");
    EXPECT_EQ(search_query, "1997");
    EXPECT_EQ(search_status(), "1 found");
    settle();
    EXPECT_EQ(current_section, 1);
    EXPECT_EQ(loaded_section, 1);
    press({vk_return});
    settle();
    EXPECT_EQ(loaded_section, 7) << "Enter still goes to the match";
    press({vk_escape});
    press({'1' + 2});
    settle();
    EXPECT_EQ(loaded_section, 3) << "with the field closed the numbers choose sections again";
}

TEST(SectionKeys, PressesDuringATransitionAddUpToTheSectionTheReaderEndsOn) {
    // A transition closes for 49 frames and opens for 49; each step is one frame held plus its
    // wait, so "wait 35" puts the next press in the closing half, "wait 60" in the opening half.
    const int32_t tab = vk_tab;
    const std::set<int32_t> shift_tab = {vk_shift, vk_tab};
    const struct {
        const char* name;
        int32_t from;
        std::vector<key_step> steps;
        int32_t ends_on;
    } cases[] = {
        {"Tab, Tab while closing", 1, {{{tab}, 35}, {{tab}, 0}}, 3},
        {"Tab, Tab while opening", 1, {{{tab}, 60}, {{tab}, 0}}, 3},
        {"Tab, released a frame, Tab", 1, {{{tab}, 1}, {{tab}, 0}}, 3},
        {"Tab held for two frames is one press", 1, {{{tab}, 0}, {{tab}, 0}}, 2},
        {"four Tabs 0.2 s apart", 4, {{{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 0}}, 8},
        {"eight Tabs 0.2 s apart, through both halves",
         1,
         {{{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 11}, {{tab}, 0}},
         9},
        {"Tab, then Shift+Tab back while closing", 5, {{{tab}, 20}, {shift_tab, 0}}, 5},
        {"Shift+Tab twice round the start", 1, {{shift_tab, 10}, {shift_tab, 0}}, 12},
        {"a number key, then Tab", 1, {{{'1' + 8}, 20}, {{tab}, 0}}, 10},
        {"Tab, then a number key while opening", 1, {{{tab}, 70}, {{'0'}, 0}}, 10},
        {"F1, then Shift+Tab", 1, {{{vk_f1}, 30}, {shift_tab, 0}}, 11},
        {"a number key, then the same one again", 2, {{{'1' + 5}, 30}, {{'1' + 5}, 0}}, 6},
    };
    for (const auto& c : cases) {
        reset_scripted_platform();
        start_reader({});
        if (c.from != current_section) {
            head_for_section(c.from);
            settle();
        }
        ASSERT_EQ(loaded_section, c.from) << c.name;
        for (const key_step& step : c.steps) {
            frame(keys(step.keys));
            frames(step.wait);
        }
        settle();
        EXPECT_EQ(current_section, c.ends_on) << c.name;
        EXPECT_EQ(loaded_section, c.ends_on) << c.name;
        EXPECT_EQ(transition_phase, transition_idle) << c.name;
    }
}

TEST(SectionKeys, ThePageStaysPutWhenThePressesAddUpToTheSectionShown) {
    start_reader({numbered_lines(200)});
    press({vk_page_down});
    const int32_t place = top_line;
    press({vk_tab});
    frames(20);
    press({vk_shift, vk_tab});
    settle();
    EXPECT_EQ(loaded_section, 1);
    EXPECT_EQ(top_line, place) << "no load happened, so the place is kept";
}

TEST(SectionKeys, AClickDuringATransitionStillDoesNothing) {
    start_reader({});
    press({vk_tab});
    frames(10);
    click_section_button(7);
    EXPECT_EQ(current_section, 2);
    frames(60);
    click_section_button(7);
    EXPECT_EQ(current_section, 2) << "nor while the stripes open";
    settle();
    EXPECT_EQ(loaded_section, 2);
    click_section_button(7);
    settle();
    EXPECT_EQ(loaded_section, 7) << "once the transition is over the button acts";
}
