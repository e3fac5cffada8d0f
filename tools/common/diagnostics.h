// SPDX-License-Identifier: GPL-2.0-or-later
// The faults a tool finds in its sources: collected as `file:line[:column]: message` and
// printed together when the run ends, so the staff see every fault of a file at once (the first
// shown_per_file of them, then how many more), with characters that would upset the terminal
// shown escaped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A path as messages show it: relative to the working folder when it lies below it (the build
// runs every tool from the source root), otherwise as given.
std::string shown_path(const std::string& path);

// The text with every control character, bidirectional control and line separator shown as
// U+XXXX (U+001B, U+202E) and every byte that is no UTF-8 as \xFF; all else as it stands. A
// message may quote any source text: written raw, an ESC could recolour the terminal and a
// U+202E turn the rest of the line around.
std::string escaped_text(const std::string& text);
// True for the characters escaped_text shows by number.
bool shown_by_number(char32_t c);

// How many faults, and how many notes, of one file are kept and printed; past that a last
// entry counts the rest ("and 12 more faults in this file"), so one slip that repeats on every
// line does not bury the others.
constexpr int32_t shown_per_file = 20;

// One recorded fault or note; a negative line (a note on a whole file) and column 0 are left out
// of its text.
struct diagnostic {
    std::string file;
    int32_t line = -1;
    int32_t column = 0;
    std::string message;
};
std::string diagnostic_text(const diagnostic& d);  // "file:line[:column]: message", escaped

// Records a fault; column 0 leaves the column out. Every fault counts in fault_count, even one
// past a file's shown_per_file.
void report_fault(const std::string& file, int32_t line, const std::string& message);
void report_fault(const std::string& file, int32_t line, int32_t column, const std::string& message);
int32_t fault_count();

// Records a note: something passed over that the staff should know of, which fails nothing;
// line -1 for a note on a whole file.
void report_note(const std::string& file, int32_t line, const std::string& message);

// What has been recorded so far, for a tool that compiles in-process and shows the faults itself;
// forget_diagnostics starts the next run afresh.
std::vector<diagnostic> recorded_faults();
std::vector<diagnostic> recorded_notes();
void forget_diagnostics();

// Prints every note, then every fault, to stderr in the order found; the exit status: 1 when
// any fault, else 0.
int32_t finish_run();

// What refuse_line throws once its fault is recorded. A reader catches it around each line
// (read_or_skip), so a bad line is passed over and the lines after it are still checked.
struct line_refused {};
[[noreturn]] void refuse_line(const std::string& file, int32_t line, const std::string& message);

template <typename step>
void read_or_skip(step&& read_one) {
    try {
        read_one();
    } catch (const line_refused&) {
        // recorded already; the reader goes on with what follows
    }
}
