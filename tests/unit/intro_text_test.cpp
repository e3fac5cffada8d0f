// SPDX-License-Identifier: GPL-2.0-or-later
// The intro's texts as the program carries them, and the intro font and logo as prepared
// from their embedded assets.
#include <gtest/gtest.h>

#include <string>

#include "assets/content_data.h"
#include "intro/intro_text.h"
#include "intro/scene.h"
#include "program/lifecycle.h"

namespace {

// The cast makes bytes from 128 up compare as 128..255 whether char is signed or not. Lower case
// fails too, as 'a' is 97; an empty text passes.
bool only_font_codes(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 95) return false;
    }
    return true;
}

// The issue file's release date as the scroll text gives it: "2008-10-15" is
// "15 OCTOBER IN THE YEAR 2008".
std::string release_date_in_words() {
    static const char* const months[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const std::string date = issue_released;
    // The fixed offsets need the form YYYY-MM-DD with a month of 01 to 12, which less 1 indexes
    // the table. stoi drops a leading zero, so a day of 05 is written 5.
    return std::to_string(std::stoi(date.substr(8, 2))) + " " + months[std::stoi(date.substr(5, 2)) - 1] +
           " IN THE YEAR " + date.substr(0, 4);
}

}  // namespace

TEST(IntroTexts, TheNormalSetIsTheIssuesOwn) {
    assign_normal_intro_texts();
    EXPECT_EQ(intro_lines[1], "...THE HOME OF THE REAL VELLORIX");
    EXPECT_EQ(intro_lines[2], "THE VELLORIX STAFF PROUDLY PRESENT:");
    const std::string issue = "THE VELLORIX ISSUE " + std::to_string(issue_number);  // from the issue file
    const std::string released = "TRAINED AND SINGLE FILED ON " + release_date_in_words();
    EXPECT_EQ(intro_lines[3], issue);
    EXPECT_EQ(intro_lines[4], "COMPILED BY THE VELLORIX STAFF");
    EXPECT_EQ(intro_lines[5], "THE VELLORIX - EVEN MORE DEDICATED!");
    struct part {
        const char* text;
        size_t spaces_after;
    };
    // The table holds only pointers into issue and released, so both strings have to outlive it
    // unchanged.
    const part parts[] = {
        {"THE VELLORIX STAFF PRESENT TO YOU:", 7},
        {issue.c_str(), 6},
        {"COMPILED, DEPROTECTED, PACKED,", 1},
        {released.c_str(), 2},
        {"BY THE VELLORIX STAFF!", 11},
        {"GREETINGS TO ALL OUR READERS AND THOSE THAT PARTICIPATE IN THE SCENE", 12},
        {"WE REALLY HOPE THAT YOU ENJOY THE CHARTS AS MUCH", 1},
        {"AS WE ENJOYED MAKING THEM!!", 4},
        {"NOW PRESS ESCAPE OR THE LEFT MOUSE BUTTON TO READ THE NEW ISSUE :-)", 10},
    };
    std::string expected(61, ' ');
    for (const part& p : parts) expected += p.text + std::string(p.spaces_after, ' ');
    // A wrong length stops the test here; the substr calls below would throw on a text shorter
    // than their start.
    ASSERT_EQ(intro_scroll_text.size(), expected.size() + 52 + 12);
    EXPECT_EQ(intro_scroll_text.substr(0, expected.size()), expected);
    // The last part is our tribute: 52 characters ending in exactly seven exclamation marks.
    const std::string slogan = intro_scroll_text.substr(expected.size(), 52);
    EXPECT_NE(slogan.front(), ' ');
    EXPECT_EQ(slogan.substr(45), "!!!!!!!");
    // Indexes 45..51 hold the seven marks; the character before them must differ, or there would
    // be eight.
    EXPECT_NE(slogan[44], '!');
    EXPECT_EQ(intro_scroll_text.substr(expected.size() + 52), std::string(12, ' '));
}

TEST(IntroTexts, TheAlternateSetHasItsRolesAndLengths) {
    switch_to_alternate_intro();
    EXPECT_EQ(intro_lines[1], "...THE HOME OF THE REAL CRACKERS");
    // Entry 0 only fills a place, so that a line's number is its index; the loop starts at 1.
    const size_t lengths[6] = {0, 32, 28, 9, 27, 38};
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(intro_lines[i].size(), lengths[i]) << "line " << i;
    ASSERT_EQ(intro_scroll_text.size(), 617u);
    EXPECT_EQ(intro_scroll_text.substr(0, 61), std::string(61, ' '));
    EXPECT_NE(intro_scroll_text[61], ' ');
    // The boards' numbers are in the range kept for fiction.
    EXPECT_NE(intro_scroll_text.find("555-01"), std::string::npos);
}

TEST(IntroTexts, EverySetHoldsOnlyCharactersTheFontHasAndFitsTheScreen) {
    for (const bool alternate : {false, true}) {
        if (alternate) {
            switch_to_alternate_intro();
        } else {
            assign_normal_intro_texts();
        }
        for (int32_t i = 1; i <= 5; ++i) {
            EXPECT_TRUE(only_font_codes(intro_lines[i])) << (alternate ? "alternate" : "normal") << " line " << i;
            // A glyph is 16 columns wide, so 44 characters take 704 of the screen's 800 columns.
            EXPECT_LE(intro_lines[i].size(), 44u) << (alternate ? "alternate" : "normal") << " line " << i;
        }
        EXPECT_TRUE(only_font_codes(intro_scroll_text)) << (alternate ? "alternate" : "normal") << " scroll text";
    }
}

TEST(IntroAssets, PreparedFontAndLogoHoldTheirPalettesAndLayout) {
    prepare_intro_font();
    prepare_logo();
    EXPECT_EQ(intro_font_palette[0], 0x000000u);
    EXPECT_EQ(intro_font_palette[1], 0xfcfefcu);
    const uint32_t logo_colours[4] = {0x000000, 0xfcfefc, 0xdc5654, 0xac0204};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(logo_palette[i], logo_colours[i]) << "logo palette entry " << i;
    for (int32_t code = 32; code <= 95; ++code) {
        int32_t ink = 0;
        int32_t ink_in_spacing = 0;
        for (int32_t r = 0; r < 16; ++r) {
            for (int32_t j = 0; j < 16; ++j) {
                // Ink is judged by the palette's colour, not by the index, just as the glyph
                // drawing judges it.
                const bool on = intro_font_palette[intro_font[r * intro_font_width + 16 * (code - 32) + j]] != 0;
                ink += on;
                // Columns 0 and 1 of each glyph are its gap to the one before, as the scroller
                // sets its cells 16 columns apart with nothing between them.
                ink_in_spacing += on && j < 2;
            }
        }
        // The equality works both ways: the three blank codes must have no ink, and the other 61
        // must have some.
        EXPECT_EQ(ink == 0, code == 32 || code == 94 || code == 95)
            << "code " << code << " has " << ink << " ink pixels";
        EXPECT_EQ(ink_in_spacing, 0) << "code " << code;
    }
    // Each half of the logo is drawn, in the logo's four colours only, and the two differ.
    int32_t drawn[2] = {0, 0};
    int32_t differing = 0;
    for (int32_t r = 0; r < 65; ++r) {
        for (int32_t c = 0; c < 800; ++c) {
            // The halves lie one below the other, 65 rows of 800 each, so the alternate one starts
            // at index 52000.
            const uint8_t normal = logo_image[r * 800 + c];
            const uint8_t alternate = logo_image[(r + 65) * 800 + c];
            // The palette is checked for four entries, so an index above 3 has no colour here.
            // ASSERT ends the test at the first such pixel instead of reporting each of up to
            // 104000.
            ASSERT_LE(normal, 3);
            ASSERT_LE(alternate, 3);
            drawn[0] += normal != 0;
            drawn[1] += alternate != 0;
            differing += normal != alternate;
        }
    }
    // Each half has 52000 pixels. These limits are loose lower bounds: they catch an empty half or
    // the same picture twice, and leave room for changes to the artwork.
    EXPECT_GT(drawn[0], 5000);
    EXPECT_GT(drawn[1], 5000);
    EXPECT_GT(differing, 1000);
}
