// The mouse menu inside the real reader loop: a button still held from the intro, and the road
// of one click from the section button through the status panel to the new page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/menu.h"
#include "frame/lifecycle.h"
#include "frame/tunes.h"
#include "gfx/frame_buffer.h"
#include "menu_fixture.h"
#include "platform/platform.h"
#include "reader/content.h"
#include "reader/page.h"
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

}  // namespace
