// The collected faults of one run and how their paths are shown.
#include "tools/common/diagnostics.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

static std::vector<std::string> faults;  // "file:line[:column]: message", in the order found

std::string shown_path(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::error_code failure;
    const fs::path here = fs::current_path(failure);
    if (failure) return path;
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(here);
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.string();
}

void report_fault(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, 0, message);
}

void report_fault(const std::string& file, int32_t line, int32_t column, const std::string& message) {
    std::string where = shown_path(file) + ":" + std::to_string(line);
    if (column > 0) where += ":" + std::to_string(column);
    faults.push_back(where + ": " + message);
}

int32_t fault_count() { return static_cast<int32_t>(faults.size()); }

int32_t finish_run() {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}

void refuse_line(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, message);
    throw line_refused{};
}
