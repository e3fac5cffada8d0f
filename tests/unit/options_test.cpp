// SPDX-License-Identifier: GPL-2.0-or-later
// The command line: what each option sets, and what a mistake prints and returns.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/shortcuts.h"

#include "music/tunes.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/page.h"
#include "scripted_platform.h"

namespace {

// Runs read_options on args with the program name put in front as argv[0]; args is a copy, so the
// caller's list stays as it was. The tests expect -1 when the program should go on, 0 once help or
// the version has been printed, and 2 for a mistake.
int32_t read(std::vector<const char*> args) {
    args.insert(args.begin(), "vellorix");
    return read_options(static_cast<int>(args.size()), args.data());
}

// The message is the whole first line expected on standard error, its newline included.
struct mistake_case {
    std::vector<const char*> args;
    std::string message;
};

}  // namespace

TEST(Options, NoneLeaveTheMagazineAsItAlwaysWas) {
    EXPECT_EQ(read({}), -1);
    EXPECT_FALSE(option_windowed);
    EXPECT_EQ(option_section, 0) << "not given: the reader opens on section 1";
    EXPECT_FALSE(option_mute);
    EXPECT_FALSE(option_resume);
    EXPECT_FALSE(option_no_intro);
    EXPECT_FALSE(option_verbose);
}

TEST(Options, EachSetsItsOwnAndTheyCombine) {
    // Held in a named string because read takes bare pointers: the characters behind last.c_str()
    // must outlive the call.
    const std::string last = std::to_string(section_count);
    EXPECT_EQ(read({"--mute", "--section", last.c_str(), "--resume", "--verbose", "--windowed", "--no-intro"}), -1);
    EXPECT_TRUE(option_windowed);
    EXPECT_EQ(option_section, section_count);
    EXPECT_TRUE(option_mute);
    EXPECT_TRUE(option_resume);
    EXPECT_TRUE(option_no_intro);
    EXPECT_TRUE(option_verbose);
}

// The range is the catalogue's: as many sections as it lists.
TEST(Options, AMistakeNamesItselfAndShowsTheUsageOnStandardError) {
    const std::string range = "1 to " + std::to_string(section_count);
    // The smallest number past the range; with 13 sections it is "14". The cases keep a pointer
    // into it, so it must live as long as they do.
    const std::string beyond = std::to_string(section_count + 1);
    const mistake_case cases[] = {
        {{"--fullscreen"}, "vellorix: --fullscreen: not an option\n"},
        {{"--section"}, "vellorix: --section needs a section number, " + range + "\n"},
        {{"--section", "0"}, "vellorix: --section 0: not a section number, " + range + "\n"},
        {{"--section", beyond.c_str()}, "vellorix: --section " + beyond + ": not a section number, " + range + "\n"},
        {{"--section", "5x"}, "vellorix: --section 5x: not a section number, " + range + "\n"},
        {{"--mute", "extra"}, "vellorix: extra: not an option\n"},
    };
    for (const mistake_case& c : cases) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(c.args), 2) << c.message;
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "");
        // The cut falls just after the first newline. With no newline at all, npos + 1 wraps to 0,
        // the piece is empty and the comparison fails.
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), c.message);
        // rfind with position 0 can match only at the very start, so a result of 0 means the
        // second line begins with the usage.
        EXPECT_EQ(err.substr(err.find('\n') + 1).rfind("usage: vellorix", 0), 0u) << err;
    }
}

TEST(Options, HelpAndVersionAnswerOnStandardOutput) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(read({"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.rfind("usage: vellorix", 0), 0u);
    for (const char* key :
         {"Page Up", "Tab", "1 to 9, 0", "F5 to F8", "Ctrl+F", "F11", "Escape", "--resume", "--no-intro"}) {
        EXPECT_NE(help.find(key), std::string::npos) << key;
    }
    // A new capture may start only because the one for --help was ended by GetCapturedStdout.
    testing::internal::CaptureStdout();
    EXPECT_EQ(read({"--version"}), 0);
    const std::string version = testing::internal::GetCapturedStdout();
    EXPECT_EQ(version.rfind("vellorix ", 0), 0u);
    assign_issue_title();
    EXPECT_NE(version.find(issue_title), std::string::npos);
}

TEST(Options, SectionOpensTheReaderThereAndMutePlaysNothing) {
    // An assertion, since running the magazine makes sense only once both options have been
    // accepted.
    ASSERT_EQ(read({"--section", "5", "--mute"}), -1);
    scripted_input escape;
    escape.keys_down = {vk_escape};
    // Escape is down in the second and fifth inputs and up in the two between, which makes two
    // separate presses.
    script = {scripted_input{}, escape, scripted_input{}, scripted_input{}, escape};
    EXPECT_EQ(run_magazine(), 0);
    EXPECT_EQ(current_section, 5);
    EXPECT_EQ(loaded_section, 5);
    EXPECT_EQ(sound_off, 1);
    EXPECT_TRUE(calls_starting_with("sid_start").empty());
    EXPECT_TRUE(calls_starting_with("sid_prepare").empty());
    EXPECT_TRUE(calls_starting_with("xm_play 1").empty());
}

// The manual page is written by hand: it must name every key the key table binds, and the
// sections --section opens as the catalogue counts them.
TEST(Options, TheManualPageNamesEveryKeyOfTheTableAndTheSections) {
    std::ifstream in(std::string(VELLORIX_SOURCE_DIR) + "/docs/vellorix.6");
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    const size_t keys = page.find(".SH KEYS");
    // A manual that could not be opened leaves page empty, so it stops here as well.
    ASSERT_NE(keys, std::string::npos);
    // The search for the next heading starts one character on, so as not to find this one again.
    // If KEYS is the last heading, the count becomes huge and substr stops at the end of the page.
    const std::string keys_section = page.substr(keys, page.find(".SH", keys + 1) - keys);
    // Finds name only as a whole word: "F1" inside "F11" is passed over because a digit follows
    // it, and the search resumes one character later.
    const auto named = [&](std::string_view name) {
        for (size_t at = keys_section.find(name); at != std::string::npos; at = keys_section.find(name, at + 1)) {
            const size_t end = at + name.size();
            // The test for 0 keeps at - 1 from wrapping, and the cast is needed because isalnum is
            // undefined for negative char values.
            const bool alone_before = at == 0 || !std::isalnum(static_cast<unsigned char>(keys_section[at - 1]));
            const bool alone_after =
                end == keys_section.size() || !std::isalnum(static_cast<unsigned char>(keys_section[end]));
            if (alone_before && alone_after) return true;
        }
        return false;
    };
    for (const key_binding& b : key_bindings) {
        if (b.name.empty()) continue;
        EXPECT_TRUE(named(b.name)) << "docs/vellorix.6 does not name the key " << b.name;
    }
    // The comma straight after the count keeps a longer number from matching: "1 to 13," is not
    // found in "1 to 130,".
    EXPECT_NE(page.find("1 to " + std::to_string(section_count) + ", after the intro"), std::string::npos)
        << "docs/vellorix.6 gives --section another range than the catalogue's 1 to " << section_count;
}
