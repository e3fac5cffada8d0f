// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel read back from the frame: which lines it shows for the sound state, the
// clock as the wall clock gives it every frame, and the cut at the panel's right edge.
#include <gtest/gtest.h>

#include "controls/status_panel.h"
#include "controls/ticker.h"
#include "music/tunes.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "reader/page.h"
#include "scripted_platform.h"
#include "status_reading_font.h"

namespace {

using reading_font::read_cell;
using reading_font::read_line;

void set_up_panel() {
    reading_font::lay();
    reading_font::clear_frame();
    issue_title = "THE VELLORIX 25";
    assign_section_names();
    tune_title[2] = "Glass Harbour";
    tune_composer[2] = "by Quillon Vasque";
    current_tune = 2;
    current_section = 5;
}

std::string panel_line(int32_t y) { return read_line(266, y, 9, 40); }

struct sound_case {
    int32_t sound_off;
    const char* line_101;
    const char* line_114;
    const char* line_127;
};

TEST(StatusPanel, LinesFollowTheSoundStateWithLabelsAndValuesInTheirColours) {
    const sound_case cases[] = {
        {0, "Glass Harbour", "COMPOSED BY:", "by Quillon Vasque"},
        {1, "Sound is switched off.", "", ""},
    };
    for (const sound_case& c : cases) {
        set_up_panel();
        sound_off = c.sound_off;
        draw_status_panel();
        SCOPED_TRACE(c.sound_off);
        EXPECT_EQ(read_line(282, 40, 9, 20), "THE VELLORIX 25");
        EXPECT_EQ(panel_line(61), "VIEWING:");
        EXPECT_EQ(panel_line(74), "Group Release Stats.");
        EXPECT_EQ(panel_line(87), "MODULE PLAYING:");
        EXPECT_EQ(panel_line(101), c.line_101);
        EXPECT_EQ(panel_line(114), c.line_114);
        EXPECT_EQ(panel_line(127), c.line_127);
        // Labels in variant 10, values in variant 9, both transparent: the picture shows between strokes.
        EXPECT_EQ(read_cell(282, 40).variant, 10);
        EXPECT_EQ(read_cell(266, 61).variant, 10);
        EXPECT_EQ(read_cell(266, 74).variant, 9);
        EXPECT_EQ(read_cell(266, 101).variant, 9);
        EXPECT_EQ(read_cell(266, 141).variant, 10);
        EXPECT_EQ(reading_font::at(268, 74 + 9), reading_font::untouched);
    }
}

struct clock_case {
    int32_t hours, minutes, seconds;
    const char* line;
};

TEST(StatusPanel, ClockShowsTheLocalTimeReadAfreshEveryFrame) {
    const clock_case cases[] = {
        {0, 0, 0, "SYSTEM TIME: 00:00:00"},
        {9, 5, 0, "SYSTEM TIME: 09:05:00"},
        {23, 59, 59, "SYSTEM TIME: 23:59:59"},
    };
    set_up_panel();
    for (const clock_case& c : cases) {
        reading_font::clear_frame();
        scripted_hours = c.hours;
        scripted_minutes = c.minutes;
        scripted_seconds = c.seconds;
        draw_status_panel();
        EXPECT_EQ(panel_line(141), c.line);
    }
}

TEST(StatusPanel, LongTextIsCutPixelByPixelAtThePanelEdge) {
    set_up_panel();
    section_names[5] = std::string(30, 'M');
    draw_status_panel();
    // 27 whole cells reach x 508; the 28th (509..517) keeps only its columns up to 511.
    EXPECT_EQ(panel_line(74), std::string(28, 'M'));
    const int32_t stroke_row = 74 + 10;
    for (int32_t x = 266; x <= 511; ++x) EXPECT_EQ(reading_font::at(x, stroke_row), reading_font::ink(9)) << x;
    for (int32_t x = 512; x <= 530; ++x) EXPECT_EQ(reading_font::at(x, stroke_row), reading_font::untouched) << x;
}

// A preview's fault in the panel: wrapped at word ends over the tune's three rows, the label
// saying how many there are, a longer one marked as going on; the ticker carries it whole.
TEST(StatusPanel, ANoticeWrapsAtWordsAndSaysHowManyFaultsThereAre) {
    set_up_panel();
    const std::string fault =
        "sections/03-overview.txt:12: '<BOLD>' is not a tag; the nearest is <RED> (the tags are <WHITE> ...)";
    show_panel_notice(fault, 3);
    draw_status_panel();
    EXPECT_EQ(panel_line(87), "SOURCE FAULT 1 OF 3:");
    EXPECT_EQ(panel_line(101), "sections/03-overview.txt:12");
    EXPECT_EQ(panel_line(114), ": '<BOLD>' is not a tag;");
    EXPECT_EQ(panel_line(127), "the nearest is <RED> (th...");
    reading_font::clear_frame();
    show_panel_notice("desk/releases.txt:3: the log holds no release", 1);
    draw_status_panel();
    EXPECT_EQ(panel_line(87), "SOURCE FAULT:");
    EXPECT_EQ(panel_line(101), "desk/releases.txt:3: the");
    EXPECT_EQ(panel_line(114), "log holds no release");
    EXPECT_EQ(panel_line(127), "");
    build_ticker_notice("{R}" + fault);
    EXPECT_EQ(ticker_text, std::string(101, ' ') + "{R}" + fault);
}

}  // namespace
