// SPDX-License-Identifier: GPL-2.0-or-later
// The painted reader screen keeps the places the program draws into, as the screen layout and
// the menu's own table give them: black page and ticker, blue title bar and panel, a painted
// button under every hit region, nothing near the hidden one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/menu.h"
#include "gfx/frame_buffer.h"
#include "gfx/screen_layout.h"

namespace {

// A place of the screen layout, with a name for the messages.
struct named_place {
    screen_rect rect;
    std::string name;
};

uint32_t at(int32_t x, int32_t y) { return reader_background[y * frame_width + x]; }
int32_t red(uint32_t p) { return static_cast<int32_t>(p >> 16 & 0xff); }
int32_t green(uint32_t p) { return static_cast<int32_t>(p >> 8 & 0xff); }
int32_t blue(uint32_t p) { return static_cast<int32_t>(p & 0xff); }
int32_t light(uint32_t p) { return (red(p) * 3 + green(p) * 6 + blue(p)) / 10; }

TEST(BackgroundPicture, PageAndTickerStripArePureBlack) {
    decode_background();
    const named_place black[] = {{page_box, "page area"}, {ticker_strip, "ticker strip"}};
    for (const auto& [r, name] : black)
        for (int32_t y = r.y; y <= bottom_of(r); ++y)
            for (int32_t x = r.x; x <= right_of(r); ++x) ASSERT_EQ(at(x, y), 0u) << name << " at " << x << ", " << y;
}

TEST(BackgroundPicture, TitleBarAndStatusPanelAreMidToDarkBlue) {
    decode_background();
    const named_place blue_areas[] = {{title_bar, "title bar"}, {status_panel, "status panel"}};
    for (const auto& [r, name] : blue_areas) {
        for (int32_t y = r.y; y <= bottom_of(r); ++y) {
            for (int32_t x = r.x; x <= right_of(r); ++x) {
                const uint32_t p = at(x, y);
                // Blue enough to be blue, dark enough for the yellowish panel text to stand out.
                ASSERT_TRUE(blue(p) >= 64 && blue(p) <= 200 && blue(p) > 2 * red(p) && blue(p) > green(p) + 40)
                    << name << " at " << x << ", " << y << " is 0x" << std::hex << p;
            }
        }
    }
}

TEST(BackgroundPicture, EveryHitRegionHasItsButtonPaintedExactlyUnderIt) {
    decode_background();
    build_menu_buttons();
    std::vector<named_place> buttons;
    for (int32_t i = 1; i <= button_count; ++i) {
        if (i == hidden_section_button) continue;  // no button is painted for it
        const menu_button& b = menu_buttons[i];
        buttons.push_back({{b.x, b.y, b.w, b.h}, "button " + std::to_string(i)});
    }
    for (const auto& [r, name] : buttons) {
        // The region's outermost ring is the button's dark rim (corners aside, they are rounded),
        // and the face inside it is clearly lighter.
        int32_t rim_darkest_light = 0;
        for (int32_t x = r.x + 1; x < r.x + r.w; ++x)
            rim_darkest_light = std::max({rim_darkest_light, light(at(x, r.y)), light(at(x, r.y + r.h))});
        for (int32_t y = r.y + 1; y < r.y + r.h; ++y)
            rim_darkest_light = std::max({rim_darkest_light, light(at(r.x, y)), light(at(r.x + r.w, y))});
        int64_t face = 0;
        for (int32_t y = r.y + 2; y <= r.y + r.h - 2; ++y)
            for (int32_t x = r.x + 2; x <= r.x + r.w - 2; ++x) face += light(at(x, y));
        face /= (r.w - 3) * (r.h - 3);
        EXPECT_LE(rim_darkest_light, 30) << name << ": no dark rim on the region's edge";
        EXPECT_GE(face, 60) << name << ": no raised face inside the region";
    }
}

TEST(BackgroundPicture, ScrollTroughIsADarkChannelBetweenTheArrows) {
    decode_background();
    const screen_rect t = scroll_trough;
    int64_t trough = 0;
    for (int32_t y = t.y; y <= bottom_of(t); ++y)
        for (int32_t x = t.x; x <= right_of(t); ++x) {
            ASSERT_LE(light(at(x, y)), 70) << "trough at " << x << ", " << y;
            trough += light(at(x, y));
        }
    trough /= (t.w + 1) * (t.h + 1);
    // The plate beside the channel is lighter than the channel.
    int64_t beside = 0;
    for (int32_t y = t.y; y <= bottom_of(t); ++y) beside += light(at(t.x - 3, y)) + light(at(right_of(t) + 3, y));
    EXPECT_GT(beside / (2 * (t.h + 1)), trough + 20);
}

TEST(BackgroundPicture, NothingStandsOutAroundTheHiddenButton) {
    decode_background();
    // Thirty columns either side of the hidden pixel, rows 0..9, are plain backdrop: every
    // pixel close to the area's mean.
    const int32_t left = screen_buttons[hidden_section_button].region.x - 30;
    const int32_t right = screen_buttons[hidden_section_button].region.x + 30;
    int64_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    for (int32_t y = 0; y <= 9; ++y)
        for (int32_t x = left; x <= right; ++x, ++count) {
            sum[0] += red(at(x, y));
            sum[1] += green(at(x, y));
            sum[2] += blue(at(x, y));
        }
    for (int32_t y = 0; y <= 9; ++y) {
        for (int32_t x = left; x <= right; ++x) {
            const uint32_t p = at(x, y);
            ASSERT_LE(std::abs(red(p) - sum[0] / count), 16) << x << ", " << y;
            ASSERT_LE(std::abs(green(p) - sum[1] / count), 16) << x << ", " << y;
            ASSERT_LE(std::abs(blue(p) - sum[2] / count), 16) << x << ", " << y;
        }
    }
}

}  // namespace
