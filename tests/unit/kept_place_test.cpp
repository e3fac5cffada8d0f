// SPDX-License-Identifier: GPL-2.0-or-later
// --resume and --no-intro in whole runs on the scripted platform: a place kept by one run and
// taken up by the next, damaged or unreadable kept places noted and passed over, nothing read or
// written without the option, the window's close button keeping the place too; the text of a
// place and its faults; the reader without the intro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/content_data.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "program/kept_place.h"
#include "program/lifecycle.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/tags.h"
#include "scripted_platform.h"

namespace {

constexpr int32_t vk_f7 = vk_f1 + 6;

const std::string kept_name = "place-" + std::to_string(issue_number);

scripted_input held(std::set<int32_t> keys) {
    scripted_input input;
    input.keys_down = std::move(keys);
    return input;
}

// The options of one run, all of them, as each run reads its own command line.
void choose_options(bool resume, int32_t section = 0, bool no_intro = false) {
    option_windowed = false;
    option_mute = false;
    option_resume = resume;
    option_section = section;
    option_no_intro = no_intro;
}

// A whole run; the record and the script start afresh, the kept state stays as files do.
int32_t run(const std::vector<scripted_input>& steps) {
    reset_scripted_platform();
    script = steps;
    return run_magazine();
}

// Escape ends the intro, the reader shows a frame, Escape ends it.
const std::vector<scripted_input> look_and_leave = {scripted_input{}, held({vk_escape}), scripted_input{},
                                                    scripted_input{}, held({vk_escape})};

// The issue's longest section, so that the kept line is one the page has to be scrolled to.
int32_t longest_section() {
    build_content();
    int32_t longest = 1, longest_lines = 0;
    for (int32_t s = 1; s <= section_count; ++s) {
        const std::span<const std::string_view> text = section_lines(s);
        int32_t lines = 1;
        while (lines < static_cast<int32_t>(text.size()) && text[lines] != end_tag) ++lines;
        if (lines > longest_lines) {
            longest = s;
            longest_lines = lines;
        }
    }
    return longest;
}

// The first run: on section s, two screenfuls down, the third tune, then Escape.
void first_run(int32_t s) {
    choose_options(true, s);
    const std::vector<scripted_input> steps = {
        scripted_input{},     held({vk_escape}), scripted_input{}, held({vk_page_down}), scripted_input{},
        held({vk_page_down}), scripted_input{},  held({vk_f7}),    scripted_input{},     held({vk_escape})};
    ASSERT_EQ(run(steps), 0);
}

std::string xm_start_of(int32_t tune) { return "xm_play 1 " + std::to_string(tune_module_size[tune]) + " 1"; }

}  // namespace

// The catalogue's range, as the notes name it, and a section just past it.
static const std::string section_range = ", 1 to " + std::to_string(section_count);
static const std::string past_the_last = std::to_string(section_count + 1);

TEST(KeptPlace, ARunWithResumeKeepsItsPlaceAndTheNextStartsThere) {
    const int32_t s = longest_section();
    first_run(s);
    ASSERT_EQ(current_section, s);
    reader_place kept;
    ASSERT_EQ(read_place_text(kept_states[kept_name], kept), "") << kept_states[kept_name];
    EXPECT_EQ(kept.section, s);
    EXPECT_EQ(kept.line, top_line);
    EXPECT_EQ(kept.offset, scroll_offset);
    EXPECT_EQ(kept.tune, 3);

    choose_options(true);
    ASSERT_EQ(run(look_and_leave), 0);
    EXPECT_EQ(loaded_section, s);
    EXPECT_EQ(top_line, kept.line);
    EXPECT_EQ(scroll_offset, kept.offset);
    EXPECT_EQ(current_tune, 3);
    EXPECT_EQ(calls_starting_with("xm_play 1"), std::vector<std::string>{xm_start_of(3)}) << "the kept tune plays";
    EXPECT_EQ(calls_starting_with("kept_state_read"), std::vector<std::string>{"kept_state_read " + kept_name});
}

TEST(KeptPlace, ADamagedOrUnreadablePlaceIsNotedAndTheReaderStartsAsAlways) {
    const int32_t s = longest_section();
    const int32_t other = s % section_count + 1;
    const struct {
        const char* name;
        std::string kept;   // what is kept before the second run; "" for nothing
        std::string fault;  // the kept state cannot be read, for this reason
        int32_t section_option;
        int32_t section, tune;  // where the second run starts
        bool kept_line;         // at the kept line, or at the page's top
        std::string note;       // in the note on standard error; "" for no note
    } cases[] = {
        {"nothing kept", "", "", 0, 1, 1, false, ""},
        {"a section out of range", "section " + past_the_last + "\nline 1\noffset 1\ntune 2\n", "", 0, 1, 1, false,
         "line 1: '" + past_the_last + "' is not a section" + section_range},
        {"cut short", "section 3\nline 40\n", "", 0, 1, 1, false, "no offset line"},
        {"a word for a number", "section 3\nline forty\noffset 0\ntune 2\n", "", 0, 1, 1, false,
         "line 2: 'forty' is not a line, 0 to 5000"},
        {"not ours at all",
         std::string("\x7f"
                     "ELF\x02\x01\x01",
                     7),
         "", 0, 1, 1, false, "line 1: '"},
        {"twice the same line", "section 3\nsection 4\nline 1\noffset 1\ntune 2\n", "", 0, 1, 1, false,
         "line 2: section a second time"},
        {"unreadable", "", "not a regular file", 0, 1, 1, false, "(not a regular file)"},
        {"control characters shown escaped", "section 1\x1b[2J\nline 1\noffset 1\ntune 1\n", "", 0, 1, 1, false,
         "line 1: '1\\x1b[2J' is not a section"},
        {"past the end of a shorter page", "section " + std::to_string(s) + "\nline 5000\noffset 7\ntune 4\n", "", 0, s,
         4, true, ""},
        {"--section names another section", "", "", other, other, 3, false, ""},
        {"--section names the kept one", "", "", s, s, 3, true, ""},
    };
    for (const auto& c : cases) {
        kept_states.clear();
        kept_state_read_fault.clear();
        if (c.section_option != 0) {
            first_run(s);
        } else if (!c.kept.empty()) {
            kept_states[kept_name] = c.kept;
        }
        const std::string kept_before = kept_states.count(kept_name) != 0 ? kept_states[kept_name] : "";
        kept_state_read_fault = c.fault;
        choose_options(true, c.section_option);
        testing::internal::CaptureStderr();
        ASSERT_EQ(run(look_and_leave), 0) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded_section, c.section) << c.name;
        EXPECT_EQ(current_tune, c.tune) << c.name;
        reader_place kept;
        if (c.kept_line) {
            read_place_text(kept_before, kept);
            EXPECT_EQ(top_line, std::min(kept.line, last_top_line())) << c.name;
        } else {
            EXPECT_LE(top_line, 1) << c.name << ": the page's top";
        }
        if (c.note.empty()) {
            EXPECT_EQ(err, "") << c.name;
        } else {
            EXPECT_EQ(err.rfind("vellorix: the place kept in /kept/" + kept_name + " cannot be used (", 0), 0u)
                << c.name << ": " << err;
            EXPECT_NE(err.find(c.note), std::string::npos) << c.name << ": " << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << c.name << ": one line";
        }
        // The run's end wrote the place afresh, whole, in place of what was there.
        EXPECT_EQ(read_place_text(kept_states[kept_name], kept), "") << c.name;
        EXPECT_EQ(kept.section, c.section) << c.name;
    }
}

TEST(KeptPlace, WithoutResumeNothingIsReadOrWritten) {
    kept_states[kept_name] = place_text({5, 40, 0, 2});
    choose_options(false);
    ASSERT_EQ(run(look_and_leave), 0);
    EXPECT_EQ(loaded_section, 1);
    EXPECT_TRUE(calls_starting_with("kept_state").empty());
    EXPECT_EQ(kept_states[kept_name], place_text({5, 40, 0, 2}));
}

TEST(KeptPlace, AWriteThatFailsIsNotedAndTheRunStillEndsWell) {
    choose_options(true);
    kept_state_write_fault = "cannot write it: No space left on device";
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(look_and_leave), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("vellorix: cannot keep the place in /kept/" + kept_name +
                       ": cannot write it: No space left on device\n"),
              std::string::npos)
        << err;
}

TEST(KeptPlace, TheWindowsCloseButtonEndsTheRunAndKeepsThePlace) {
    choose_options(true, 4);
    scripted_input close;
    close.close_request = true;
    EXPECT_EQ(run({scripted_input{}, held({vk_escape}), scripted_input{}, close}), 0);
    EXPECT_EQ(frames_presented, 3) << "the reader ends before its next frame";
    reader_place kept;
    ASSERT_EQ(read_place_text(kept_states[kept_name], kept), "");
    EXPECT_EQ(kept.section, 4);

    // In the intro it ends the run at once: no reader, and nothing to keep.
    kept_states.clear();
    EXPECT_EQ(run({scripted_input{}, close}), 0);
    EXPECT_TRUE(calls_starting_with("xm_play").empty());
    EXPECT_TRUE(kept_states.empty());
}

TEST(KeptPlace, ThePlacesTextReadsBackAsItWasWritten) {
    const reader_place places[] = {{1, 1, 1, 1}, {13, 5000, -12, 4}, {5, 0, 12, 2}};
    for (const reader_place& place : places) {
        reader_place back;
        ASSERT_EQ(read_place_text(place_text(place), back), "");
        EXPECT_EQ(back.section, place.section);
        EXPECT_EQ(back.line, place.line);
        EXPECT_EQ(back.offset, place.offset);
        EXPECT_EQ(back.tune, place.tune);
    }
    const struct {
        std::string text, fault;
    } faults[] = {
        {"", "no section line"},
        {"section 1\nline 1\noffset 13\ntune 1\n", "line 3: '13' is not an offset, -12 to 12"},
        {"section 1\nline -1\noffset 0\ntune 1\n", "line 2: '-1' is not a line, 0 to 5000"},
        {"section 1\nline 1\noffset 0\ntune 5\n", "line 4: '5' is not a tune, 1 to 4"},
        {"section 1\nline 1\noffset 0\ntune 1\nvolume 3\n", "line 5: 'volume' is none of section, line, offset, tune"},
        {"section  1\nline 1\noffset 0\ntune 1\n", "line 1: ' 1' is not a section" + section_range},
        {"section 1\r\nline 1\noffset 0\ntune 1\n", "line 1: '1\\x0d' is not a section" + section_range},
        {"section " + std::string(60, '9') + "\n",
         "line 1: '" + std::string(32, '9') + "...' is not a section" + section_range},
        {"section 99999999999\n", "line 1: '99999999999' is not a section" + section_range},
    };
    for (const auto& f : faults) {
        reader_place untouched{7, 7, 7, 3};
        EXPECT_EQ(read_place_text(f.text, untouched), f.fault) << f.text;
        EXPECT_EQ(untouched.section, 7) << "a damaged text changes nothing";
    }
}

TEST(NoIntro, TheReaderComesFirstWithItsTuneAndTheIntroTuneIsNeverMade) {
    choose_options(false, 0, true);
    script = {scripted_input{}, scripted_input{}, held({vk_escape})};
    EXPECT_EQ(run_magazine(), 0);
    EXPECT_EQ(frames_presented, 2) << "two reader frames, then Escape ends it";
    for (const char* call : {"sid_prepare", "sid_start", "sid_resume", "sid_stop"}) {
        EXPECT_TRUE(calls_starting_with(call).empty()) << call;
    }
    const std::vector<std::string> first = {"xm_play 0 0 0", xm_start_of(1), "window_update"};
    const std::vector<std::string> music_and_frames = [] {
        std::vector<std::string> kept;
        for (const std::string& call : platform_calls)
            if (call.rfind("xm_play", 0) == 0 || call == "window_update") kept.push_back(call);
        return kept;
    }();
    ASSERT_GE(music_and_frames.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(music_and_frames.begin(), music_and_frames.begin() + 3), first)
        << "the tune starts before the first frame";
    EXPECT_EQ(rule_phase, 2 * 14) << "both frames were the reader's";
}

TEST(NoDisplay, OneLineOfItsOwnNamesTheCause) {
    window_open_result = 0;
    choose_options(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_magazine(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vellorix: cannot open a display: the scripted display is off\n");
}
