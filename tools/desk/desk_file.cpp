// SPDX-License-Identifier: GPL-2.0-or-later
// Reading desk files: entries, columns and counts.
#include "tools/desk/desk_file.h"

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/issue/source_check.h"

// Reads the desk's text files and breaks them into entries, columns and counts. read_desk_file
// loads the lines, desk_entries drops blanks and comments and keeps line numbers for messages, and
// split_columns and read_count take an entry apart.
desk_file read_desk_file(const std::string& path) {
    desk_file file{path, {}};
    if (!read_lines(path, file.lines)) report_fault(path, 1, "cannot read the file");
    return file;
}

std::vector<desk_entry> desk_entries(desk_file& file) {
    strip_crlf(file.path, file.lines);
    std::vector<desk_entry> entries;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& text = file.lines[i];
        // Counted over all lines, skipped ones too, so messages match what an editor shows.
        const int32_t line = static_cast<int32_t>(i) + 1;
        if (without_blanks(text).empty() || text[0] == '#') continue;
        std::string cp437;
        // The converted text is dropped: the call serves as a check, and a line that fails it
        // gives no entry.
        if (convert_line(file.path, line, text, cp437)) entries.push_back({line, text});
    }
    return entries;
}

std::string without_blanks(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

std::vector<std::string> split_columns(const std::string& text, char separator) {
    std::vector<std::string> columns;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // Empty columns are kept: "A | | B" gives "A", "" and "B", and an empty text gives one
        // empty column.
        columns.push_back(
            without_blanks(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return columns;
        start = end + 1;
    }
}

bool read_count(const std::string& text, int32_t& value) {
    // Six digits at most keep the value within 999999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (const char c : text) {
        // On this return value may hold the digits read so far, 12 for "12a", so callers must go
        // by the result.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }
