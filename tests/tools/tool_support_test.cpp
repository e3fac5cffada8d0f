// SPDX-License-Identifier: GPL-2.0-or-later
// What every asset tool stands on: messages shown escaped and capped per file, numbers read
// with their range checked whatever their length, and inputs refused unread when they are no
// regular file or too large.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/numbers.h"

namespace {

// Checks the shared helpers under the asset tools by feeding them awkward input and comparing
// exact texts and values. Diagnostics go into one global record that report_fault and report_note
// fill and recorded_faults, recorded_notes and fault_count read, so tests call forget_diagnostics
// before they count or index. The number reader is driven from a table of texts and ranges. The
// input test makes real files in a folder of its own, and asks read_refusal right after each read,
// since it speaks of the latest one.
TEST(ToolMessages, ShowCharactersThatWouldUpsetTheTerminalByNumber) {
    // Bytes that form no UTF-8 are shown one by one as \xFF, while decoded characters that are not
    // printable appear by code point: C2 85 becomes U+0085. The literal before 'b' is split
    // because a hex escape takes in all hex digits that follow, and b is one.
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"plain text, 'quoted'", "plain text, 'quoted'"},
        {"\x1b[31mred", "U+001B[31mred"},
        {"a\xe2\x80\xae"
         "b",
         "aU+202Eb"},  // right-to-left override
        {"\xe2\x81\xa6isolate\xe2\x81\xa9", "U+2066isolateU+2069"},
        {"tab\there", "tabU+0009here"},
        {"C1 \xc2\x85 and DEL \x7f", "C1 U+0085 and DEL U+007F"},
        {"line\xe2\x80\xa8separator", "lineU+2028separator"},
        {"no UTF-8 \xff\xc3", "no UTF-8 \\xFF\\xC3"},
        {"caf\xc3\xa9 \xe2\x96\x88 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x96\x88 \xe2\x82\xac"},  // printable: as itself
    };
    for (const auto& c : cases) EXPECT_EQ(escaped_text(c.given), c.shown) << c.shown;
    forget_diagnostics();
    // Both the path and the message carry a control character, since either can come from outside
    // the tool.
    report_fault("dir\x1b/a.txt", 3, "found '\x07'");
    EXPECT_EQ(diagnostic_text(recorded_faults().at(0)), "dirU+001B/a.txt:3: found 'U+0007'");
}

TEST(ToolMessages, ShowTheFirstFaultsOfAFileAndCountTheRest) {
    forget_diagnostics();
    for (int32_t line = 1; line <= shown_per_file + 5; ++line) report_fault("flood.txt", line, "a fault");
    report_fault("other.txt", 1, "its own fault");
    report_fault("flood.txt", 99, "one more");
    report_note("flood.txt", -1, "a note");
    EXPECT_EQ(fault_count(), shown_per_file + 7);
    const std::vector<diagnostic> kept = recorded_faults();
    ASSERT_EQ(kept.size(), static_cast<size_t>(shown_per_file + 2));
    EXPECT_EQ(diagnostic_text(kept[shown_per_file - 1]), "flood.txt:20: a fault");
    EXPECT_EQ(diagnostic_text(kept[shown_per_file]), "flood.txt: and 6 more faults in this file, not shown");
    EXPECT_EQ(diagnostic_text(kept[shown_per_file + 1]), "other.txt:1: its own fault");
    EXPECT_EQ(recorded_notes().size(), 1u);  // notes are counted on their own
    // Forgetting must also reset the count kept for each path, or this fault would fall under the
    // used-up cap.
    forget_diagnostics();
    report_fault("flood.txt", 1, "afresh");
    EXPECT_EQ(fault_count(), 1);
}

// Both bounds belong to the range, as the two INT32 limits show. The text 4294967321 is 2^32 + 25,
// and its range of 1 to 999 is chosen so that a wrapped 25 would be accepted.
TEST(ToolNumbers, AreJudgedWhateverTheirLength) {
    const struct {
        const char* text;
        int32_t low, high;
        number_reading reading;
        int32_t value;
    } cases[] = {
        {"0", 0, 10, number_reading::whole, 0},
        {"00012", 0, 99, number_reading::whole, 12},
        {"-5", -10, 10, number_reading::whole, -5},
        {"-2147483648", INT32_MIN, INT32_MAX, number_reading::whole, INT32_MIN},
        {"2147483647", INT32_MIN, INT32_MAX, number_reading::whole, INT32_MAX},
        {"2147483648", INT32_MIN, INT32_MAX, number_reading::out_of_range, 0},
        {"4294967321", 1, 999, number_reading::out_of_range, 0},  // wraps to 25 in 32 bits
        {"99999999999", 0, 200, number_reading::out_of_range, 0},
        {"123456789012345678901234567890", 0, 1, number_reading::out_of_range, 0},
        {"-99999999999", -5, 5, number_reading::out_of_range, 0},
        {"65", 0, 64, number_reading::out_of_range, 0},
        {"", 0, 9, number_reading::not_a_number, 0},
        {"-", 0, 9, number_reading::not_a_number, 0},
        {"+1", 0, 9, number_reading::not_a_number, 0},
        {" 1", 0, 9, number_reading::not_a_number, 0},
        {"1x", 0, 9, number_reading::not_a_number, 0},
        {"0x10", 0, 99, number_reading::not_a_number, 0},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(read_whole_number(c.text, c.low, c.high, value), c.reading) << c.text;
        // For the other readings the table's 0 is only a filler, and what the reader leaves in
        // value is not tested.
        if (c.reading == number_reading::whole) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ToolInputs, AreReadOnlyWhenRegularFilesOfAStatedSize) {
    // The process number keeps test runs at the same time out of each other's folder.
    const std::string dir = testing::TempDir() + "tool_inputs_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    ASSERT_TRUE(write_file(dir + "/large", std::string()));
    // One byte over the limit: 16 * 1024 * 1024 + 1 = 16777217, the number in the expected
    // refusal. The file has to exist before it can be resized.
    std::filesystem::resize_file(dir + "/large", largest_input_bytes + 1);  // sparse: takes no room
    ASSERT_TRUE(write_file(dir + "/small", std::string("two\nlines\n")));
    const struct {
        std::string path;
        const char* refusal;
    } cases[] = {
        {dir + "/fifo", ": it is a FIFO, not a regular file"},  // read at once, not waited on
        {dir, ": it is a folder, not a regular file"},
        {"/dev/zero", ": it is a device, not a regular file"},
        {dir + "/large", ": it holds 16777217 bytes, more than the 16 MiB an input may hold"},
        {dir + "/missing", ""},
    };
    // A missing file also fails to read, but with an empty refusal, which sets it apart from an
    // input that was turned down.
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(read_bytes(c.path, bytes)) << c.path;
        EXPECT_EQ(read_refusal(), c.refusal) << c.path;
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(read_lines(dir + "/small", lines));
    // The line end after 'lines' closes that line and does not start an empty third one.
    EXPECT_EQ(lines, (std::vector<std::string>{"two", "lines"}));
    EXPECT_EQ(read_refusal(), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
