// SPDX-License-Identifier: GPL-2.0-or-later
// The page in the real reader loop: section 1 loaded at start-up, the arrow keys moving it, and
// a section click covering it with stripes that lie over the text (over pages of the test's own).
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/menu.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "reader/page.h"
#include "reader_fixture.h"
#include "scripted_platform.h"

namespace {

scripted_input input_at(int32_t x, int32_t y, int32_t button, std::set<int32_t> keys) {
    scripted_input input;
    input.mouse_x = x;
    input.mouse_y = y;
    input.left_button = button;
    input.keys_down = std::move(keys);
    return input;
}

const scripted_input idle = input_at(0, 0, 0, {});

const std::vector<uint32_t>& captured(int32_t reader_frame) {
    for (size_t i = 0; i < captured_frame_numbers.size(); ++i) {
        if (captured_frame_numbers[i] == reader_frame + 1) return captured_frames[i];
    }
    static const std::vector<uint32_t> none;
    return none;
}

uint32_t pixel(const std::vector<uint32_t>& frame, int32_t x, int32_t y) {
    return frame[static_cast<size_t>(y * 800 + x)];
}

// Whether frame b shows frame a's page box moved down by shift rows. The edge rows 169 and
// 555 take text but no rules or bars, so they are left out.
bool box_shifted(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int32_t shift) {
    for (int32_t y = 170 + std::max(shift, 0); y <= 554 + std::min(shift, 0); ++y) {
        for (int32_t x = 24; x <= 752; ++x) {
            if (pixel(b, x, y) != pixel(a, x, y - shift)) return false;
        }
    }
    return true;
}

}  // namespace

// The reader started over thirteen sections of the test's own, section 1 and 3 longer than a
// screenful; reader frame k (from 1) then runs with inputs[k] and is presented as frame k + 1.
void run_reader_frames(const std::vector<scripted_input>& inputs) {
    std::vector<std::vector<std::string>> sections(3);
    sections[0] = sections[2] = reader_fixture::numbered_lines(60);
    reader_fixture::start_reader(sections);
    for (size_t k = 1; k < inputs.size(); ++k) {
        apply_input(inputs[k]);
        run_reader_frame();
    }
}

TEST(PageInTheReaderLoop, StartUpLoadsSectionOneAndDownScrollsItThreePixelsAFrame) {
    std::vector<scripted_input> inputs(11, idle);
    for (int32_t k = 2; k <= 9; ++k) inputs[static_cast<size_t>(k)] = input_at(0, 0, 0, {vk_down});
    for (int32_t k = 1; k <= 10; ++k) frames_to_capture.insert(k + 1);
    run_reader_frames(inputs);
    ASSERT_EQ(frames_presented, 11);
    EXPECT_EQ(page_lines[static_cast<size_t>(page_end_line)], "<END>");
    EXPECT_EQ(loaded_section, 1);
    // From line 1 offset 1: eight steps of 3 pixels carry once into line 2.
    EXPECT_EQ(top_line, 2);
    EXPECT_EQ(scroll_offset, -11);
    for (int32_t k = 2; k <= 10; ++k) {
        EXPECT_TRUE(box_shifted(captured(k - 1), captured(k), k <= 9 ? -3 : 0)) << "reader frame " << k;
    }
}

TEST(PageInTheReaderLoop, SectionClickLaysTheStripesOverTheOldTextThenOpensTheNewPage) {
    build_menu_buttons();
    const menu_button& target = menu_buttons[3];
    std::vector<scripted_input> inputs(104, idle);
    inputs[2] = input_at(target.x + target.w / 2, target.y + target.h / 2, 1, {});
    for (const int32_t k : {2, 3, 52}) frames_to_capture.insert(k + 1);
    run_reader_frames(inputs);

    // Reader frame 2 starts the change after drawing; frame 3 is the first closing frame.
    const std::vector<uint32_t>& before = captured(2);
    const std::vector<uint32_t>& first_closing = captured(3);
    for (int32_t y = 169; y <= 556; ++y) {
        for (int32_t x = 24; x <= 752; ++x) {
            const uint32_t expected = y == 169 || y == 556 ? 0u : pixel(before, x, y);
            ASSERT_EQ(pixel(first_closing, x, y), expected) << x << "," << y;
        }
    }
    // Frame 52 is the first opening frame: the whole stripe area is black.
    int32_t lit = 0;
    for (int32_t y = 169; y <= 556; ++y) {
        for (int32_t x = 24; x <= 752; ++x) lit += pixel(captured(52), x, y) != 0 ? 1 : 0;
    }
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(current_section, 3);
    EXPECT_EQ(loaded_section, 3);
    EXPECT_EQ(transition_phase, 0);
    ASSERT_GT(page_end_line, 33);  // a long page, which the menu leaves at line 1, offset 1
    EXPECT_EQ(top_line, 1);
    EXPECT_EQ(scroll_offset, 1);
}
