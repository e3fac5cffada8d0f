// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and checking the ticker message.
#include "tools/content/ticker_source.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "reader/cp437.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"

static bool is_colour_letter(char c) {
    return c == 'W' || c == 'R' || c == 'G' || c == 'B' || c == 'D' || c == 'Y' || c == 'P' || c == 'C';
}

// The character at `at` named so the staff find it: a printable one as itself, any other by its
// number alone.
static std::string outside_ascii(const std::string& message, size_t at) {
    char32_t c = 0;
    const size_t length = utf8_character(message, at, c);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
    const std::string shown = length == 0 ? "a byte that is not UTF-8"
                              : c < 32 || (c >= 127 && c < 0xA0)
                                  ? std::string("control character ") + number
                                  : "'" + message.substr(at, length) + "' (" + number + ")";
    return "ticker character outside printable ASCII: " + shown + "; the ticker shows ASCII 32..126 only";
}

// The ticker file holds the message as one line. Its final newline, if any, ends the line and is
// not part of the message; any other line break is a fault.
std::string compile_ticker(const std::string& file) {
    std::vector<std::string> lines;
    if (!read_lines(file, lines)) report_fault(file, 1, 1, "cannot read the file");
    if (lines.empty() || lines[0].empty()) {
        report_fault(file, 1, 1, "the ticker message is empty");
        return "";
    }
    if (lines.size() > 1) report_fault(file, 2, 1, "the ticker message must be a single line");
    const std::string& message = lines[0];
    int32_t column = 0;
    for (size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<uint8_t>(message[i]);
        if ((c & 0xC0) != 0x80) ++column;  // columns count characters, not UTF-8 bytes
        if (c < 32 || c > 126) {
            if ((c & 0xC0) != 0x80) report_fault(file, 1, column, outside_ascii(message, i));
        } else if (c == '{' && i + 2 < message.size() && message[i + 2] == '}' && !is_colour_letter(message[i + 1])) {
            report_fault(file, 1, column,
                         "unknown colour code {" + message.substr(i + 1, 1) + "}; use W R G B D Y P C");
        }
    }
    return message;
}
