// Reading the staff's UTF-8 sources and checking them line by line before they are compiled.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every fault found so far, each "file:line:column: message"; the build fails when any exist.
extern std::vector<std::string> source_errors;

void report_error(const std::string& file, int32_t line, int32_t column, const std::string& message);

// The file's bytes split at '\n'; a final '\n' ends the last line and starts no new one.
// A file that cannot be read is reported and gives no lines.
std::vector<std::string> read_source_lines(const std::string& file);

// One line turned from UTF-8 into code-page-437 bytes. Invalid UTF-8, tabs, carriage returns,
// other control characters and characters without a code-page-437 form are reported with the
// column (in characters, from 1) where they start; false when anything was reported.
bool convert_line(const std::string& file, int32_t line, const std::string& utf8, std::string& cp437);
