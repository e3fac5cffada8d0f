// SPDX-License-Identifier: GPL-2.0-or-later
// The collected faults and notes of one run and how their paths are shown.
#include "tools/common/diagnostics.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

static std::vector<diagnostic> faults;  // in the order found
static std::vector<diagnostic> notes;   // in the order found

std::string shown_path(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::error_code failure;
    const fs::path here = fs::current_path(failure);
    if (failure) return path;
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(here);
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.string();
}

std::string diagnostic_text(const diagnostic& d) {
    std::string where = shown_path(d.file);
    if (d.line >= 0) where += ":" + std::to_string(d.line);
    if (d.column > 0) where += ":" + std::to_string(d.column);
    return where + ": " + d.message;
}

void report_fault(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, 0, message);
}

void report_fault(const std::string& file, int32_t line, int32_t column, const std::string& message) {
    faults.push_back({file, line, column, message});
}

int32_t fault_count() { return static_cast<int32_t>(faults.size()); }

void report_note(const std::string& file, int32_t line, const std::string& message) {
    notes.push_back({file, line, 0, "note: " + message});
}

std::vector<diagnostic> recorded_faults() { return faults; }
std::vector<diagnostic> recorded_notes() { return notes; }

void forget_diagnostics() {
    faults.clear();
    notes.clear();
}

int32_t finish_run() {
    for (const diagnostic& note : notes) std::fprintf(stderr, "%s\n", diagnostic_text(note).c_str());
    for (const diagnostic& fault : faults) std::fprintf(stderr, "%s\n", diagnostic_text(fault).c_str());
    return faults.empty() ? 0 : 1;
}

void refuse_line(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, message);
    throw line_refused{};
}
