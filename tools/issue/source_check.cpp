// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 checked with exact positions, and the mapping of each character to code page 437.
#include "tools/issue/source_check.h"

#include <cstdio>

#include "reader/cp437.h"
#include "tools/common/diagnostics.h"

static std::string describe(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Why a decoded character cannot stand in a line, or "" when it can. A printable character is
// shown as itself beside its number, so the staff can find it in their editor.
static std::string refuse_character(char32_t c, const std::string& bytes) {
    if (c == '\t') return "tab character; indent with spaces";
    if (c == '\r') return "carriage return; save the file with plain LF line ends";
    if (c == 0xFEFF) return "byte order mark; save the file as UTF-8 without it";
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0)) return "control character " + describe(c) + " cannot be shown";
    if (cp437_from_unicode(c) < 0)
        return "character '" + bytes + "' (" + describe(c) +
               ") has no code page 437 form; leave it out or use one "
               "that has";
    return "";
}

int32_t character_count(const std::string& utf8) {
    int32_t count = 0;
    for (const char ch : utf8) count += (static_cast<uint8_t>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool convert_line(const std::string& file, int32_t line, const std::string& utf8, std::string& cp437) {
    cp437.clear();
    bool clean = true;
    int32_t column = 1;
    for (size_t pos = 0; pos < utf8.size(); ++column) {
        char32_t c = 0;
        const size_t length = utf8_character(utf8, pos, c);
        if (length == 0) {
            report_fault(file, line, column, "invalid UTF-8 byte sequence");
            return false;  // the rest of the line cannot be placed in columns
        }
        const std::string refusal = refuse_character(c, utf8.substr(pos, length));
        pos += length;
        if (!refusal.empty()) {
            report_fault(file, line, column, refusal);
            clean = false;
            continue;
        }
        cp437.push_back(static_cast<char>(cp437_from_unicode(c)));
    }
    return clean;
}

void strip_crlf(const std::string& file, std::vector<std::string>& lines) {
    int32_t first = 0, count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& text = lines[i];
        if (text.empty() || text.back() != '\r') continue;
        text.pop_back();
        if (count++ == 0) first = static_cast<int32_t>(i) + 1;
    }
    if (count == 0) return;
    report_fault(file, first, character_count(lines[first - 1]) + 1,
                 "carriage return line ends (CRLF) on " + std::to_string(count) + (count == 1 ? " line" : " lines") +
                     "; save the file with plain LF line ends");
}
