// The faults a tool finds in its sources: collected as `file:line[:column]: message` and
// printed together when the run ends, so the staff see every fault of a file at once.
#pragma once
#include <cstdint>
#include <string>

// A path as messages show it: relative to the working folder when it lies below it (the build
// runs every tool from the source root), otherwise as given.
std::string shown_path(const std::string& path);

// Records a fault; column 0 leaves the column out.
void report_fault(const std::string& file, int32_t line, const std::string& message);
void report_fault(const std::string& file, int32_t line, int32_t column, const std::string& message);
int32_t fault_count();

// Prints every recorded fault to stderr in the order found; the exit status: 1 when any, else 0.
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
