// The painted reader screen keeps the places the program draws into: black page and ticker,
// blue title bar and panel, a painted button under every hit region, nothing near the hidden one.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/frame_buffer.h"

namespace {

// Inclusive rectangle x..x+w, y..y+h, as the menu's hit regions are given.
struct region {
    int32_t x, y, w, h;
    const char* name;
};

uint32_t at(int32_t x, int32_t y) { return reader_background[y * frame_width + x]; }
int32_t red(uint32_t p) { return static_cast<int32_t>(p >> 16 & 0xff); }
int32_t green(uint32_t p) { return static_cast<int32_t>(p >> 8 & 0xff); }
int32_t blue(uint32_t p) { return static_cast<int32_t>(p & 0xff); }
int32_t light(uint32_t p) { return (red(p) * 3 + green(p) * 6 + blue(p)) / 10; }

TEST(BackgroundPicture, PageAndTickerStripArePureBlack) {
    decode_background();
    const region black[] = {{24, 169, 728, 386, "page area"}, {24, 569, 729, 11, "ticker strip"}};
    for (const region& r : black)
        for (int32_t y = r.y; y <= r.y + r.h; ++y)
            for (int32_t x = r.x; x <= r.x + r.w; ++x) ASSERT_EQ(at(x, y), 0u) << r.name << " at " << x << ", " << y;
}

TEST(BackgroundPicture, TitleBarAndStatusPanelAreMidToDarkBlue) {
    decode_background();
    const region blue_areas[] = {{282, 40, 220, 15, "title bar"}, {266, 61, 245, 89, "status panel"}};
    for (const region& r : blue_areas) {
        for (int32_t y = r.y; y <= r.y + r.h; ++y) {
            for (int32_t x = r.x; x <= r.x + r.w; ++x) {
                const uint32_t p = at(x, y);
                // Blue enough to be blue, dark enough for the yellowish panel text to stand out.
                ASSERT_TRUE(blue(p) >= 64 && blue(p) <= 200 && blue(p) > 2 * red(p) && blue(p) > green(p) + 40)
                    << r.name << " at " << x << ", " << y << " is 0x" << std::hex << p;
            }
        }
    }
}

TEST(BackgroundPicture, EveryHitRegionHasItsButtonPaintedExactlyUnderIt) {
    decode_background();
    const region buttons[] = {
        {72, 58, 169, 17, "section 1"},   {72, 77, 169, 17, "section 2"},   {72, 97, 169, 17, "section 3"},
        {72, 116, 169, 17, "section 4"},  {72, 136, 169, 17, "section 5"},  {539, 58, 169, 17, "section 6"},
        {539, 77, 169, 17, "section 7"},  {539, 96, 169, 17, "section 8"},  {539, 115, 169, 17, "section 9"},
        {539, 135, 169, 17, "section 10"}, {730, 61, 21, 14, "mute"},       {28, 60, 21, 14, "close"},
        {764, 107, 16, 15, "upper arrow"}, {764, 554, 16, 15, "lower arrow"}, {339, 17, 21, 15, "music 1"},
        {364, 17, 21, 15, "music 2"},     {389, 17, 21, 15, "music 3"},     {414, 17, 21, 15, "music 4"},
        {695, 45, 28, 11, "help"},        {57, 45, 34, 11, "rules"},
    };
    for (const region& r : buttons) {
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
        EXPECT_LE(rim_darkest_light, 30) << r.name << ": no dark rim on the region's edge";
        EXPECT_GE(face, 60) << r.name << ": no raised face inside the region";
    }
}

TEST(BackgroundPicture, ScrollTroughIsADarkChannelBetweenTheArrows) {
    decode_background();
    int64_t trough = 0;
    for (int32_t y = 126; y <= 550; ++y)
        for (int32_t x = 765; x <= 778; ++x) {
            ASSERT_LE(light(at(x, y)), 70) << "trough at " << x << ", " << y;
            trough += light(at(x, y));
        }
    trough /= 14 * 425;
    // The plate beside the channel is lighter than the channel.
    int64_t beside = 0;
    for (int32_t y = 126; y <= 550; ++y) beside += light(at(762, y)) + light(at(781, y));
    EXPECT_GT(beside / (2 * 425), trough + 20);
}

TEST(BackgroundPicture, NothingStandsOutAroundTheHiddenButton) {
    decode_background();
    // Columns 321..381 of rows 0..9 are plain backdrop: every pixel close to the area's mean.
    int64_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    for (int32_t y = 0; y <= 9; ++y)
        for (int32_t x = 321; x <= 381; ++x, ++count) {
            sum[0] += red(at(x, y));
            sum[1] += green(at(x, y));
            sum[2] += blue(at(x, y));
        }
    for (int32_t y = 0; y <= 9; ++y) {
        for (int32_t x = 321; x <= 381; ++x) {
            const uint32_t p = at(x, y);
            ASSERT_LE(std::abs(red(p) - sum[0] / count), 16) << x << ", " << y;
            ASSERT_LE(std::abs(green(p) - sum[1] / count), 16) << x << ", " << y;
            ASSERT_LE(std::abs(blue(p) - sum[2] / count), 16) << x << ", " << y;
        }
    }
}

}  // namespace
