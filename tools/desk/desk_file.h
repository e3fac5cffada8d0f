// SPDX-License-Identifier: GPL-2.0-or-later
// One desk source as lines, and the column reading the three desk files share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A desk file's path (as messages name it) and its lines, without line ends.
struct desk_file {
    std::string path;
    std::vector<std::string> lines;
};

// Reads a desk file; a file that cannot be read is a fault and gives no lines.
desk_file read_desk_file(const std::string& path);

// The entries of a desk file: the lines that are neither blank nor a `#` comment, checked for
// characters without a code-page-437 form (each fault reported). CRLF line ends are reported
// once for the file and taken off.
struct desk_entry {
    int32_t line;
    std::string text;
};
std::vector<desk_entry> desk_entries(desk_file& file);

// The columns of an entry split at '|', each without the blanks around it.
std::vector<std::string> split_columns(const std::string& text, char separator = '|');
std::string without_blanks(const std::string& text);  // blanks taken off both ends

// A whole number 0..999999 written in digits only; false for anything else.
bool read_count(const std::string& text, int32_t& value);

// Text quoted in a message: 'text'.
std::string quoted(const std::string& text);
