// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text edition: a section as the reader shows it, in UTF-8.
#include "tools/export/editions.h"

#include "reader/content.h"
#include "reader/tags.h"

static std::string repeated(std::string_view piece, int32_t times) {
    std::string out;
    for (int32_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::string text_edition(int32_t s) {
    std::string out = issue_title + " - " + section_names[s] + "\n\n";
    const std::span<const std::string_view> lines = section_lines(s);
    for (size_t line = 1; line < lines.size() && lines[line] != end_tag; ++line) {
        const std::string_view text = lines[line];
        const int32_t tag = heading_number(text);
        if (tag >= first_bar_heading) out += repeated("\u2550", edition_rule_width);
        else if (tag >= 1) out += repeated("\u2500", edition_rule_width);
        else out += shown_line(text);  // colour-tag lines are already empty
        out += '\n';
    }
    return out;
}
