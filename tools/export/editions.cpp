// SPDX-License-Identifier: GPL-2.0-or-later
// What both editions share: the content as the program builds it, tags, names and safe writes.
#include "tools/export/editions.h"

#include <algorithm>
#include <cstdio>

#include "gfx/colours.h"
#include "music/tune_table.h"
#include "reader/content.h"
#include "reader/cp437.h"

// The content store's own start-up steps, so the editions hold what the program holds.
void prepare_edition_content() {
    assign_issue_title();
    assign_section_names();
    assign_tune_texts();
    build_content();
    build_colour_tables();
}

static void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8_from_cp437(std::string_view line) {
    std::string out;
    out.reserve(line.size() * 2);
    for (char c : line) append_utf8(out, unicode_from_cp437(static_cast<uint8_t>(c)));
    return out;
}

std::string shown_line(std::string_view line) {
    // The page box ends inside the 81st cell; what lies beyond it is never seen.
    std::string shown(line.substr(0, std::min<size_t>(line.size(), edition_line_width)));
    for (char& c : shown) {
        if (static_cast<uint8_t>(c) < 32) c = ' ';  // the reader leaves an empty cell for these
    }
    return utf8_from_cp437(shown);
}

std::string section_file_name(int32_t s) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(s));
    return std::string(number) + "-" + section_anchors[s] + ".txt";
}
