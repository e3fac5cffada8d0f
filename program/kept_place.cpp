// SPDX-License-Identifier: GPL-2.0-or-later
// Keeping the reader's place between runs: the text of a place, and reading and writing it.
#include "program/kept_place.h"

#include <cstdio>
#include <sstream>

#include "assets/content_data.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/page.h"

static reader_place kept;              // read by take_up_kept_place
static bool kept_line_wanted = false;  // the kept line belongs to the section the reader opens on

// One kept file per issue: the next issue's sections are other pages.
static std::string kept_name() { return "place-" + std::to_string(issue_number); }

std::string place_text(const reader_place& place) {
    return std::string("# where ") + issue_title_text + " was left, for vellorix --resume\n" + "section " +
           std::to_string(place.section) + "\n" + "line " + std::to_string(place.line) + "\n" + "offset " +
           std::to_string(place.offset) + "\n" + "tune " + std::to_string(place.tune) + "\n";
}

struct place_field {
    const char* name;
    int32_t reader_place::*value;
    int32_t low, high;
    const char* what;
};

constexpr place_field place_fields[] = {
    {"section", &reader_place::section, 1, section_count, "a section"},
    {"line", &reader_place::line, 0, section_line_count - 1, "a line"},
    {"offset", &reader_place::offset, -line_pitch, line_pitch, "an offset"},
    {"tune", &reader_place::tune, 1, tune_count, "a tune"},
};

// A value as a note shows it: printable ASCII as it is, any other byte as \xNN, cut after 32
// characters, so a damaged file cannot write control sequences to the terminal.
static std::string shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < 32; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    return text.size() > 32 ? out + "..." : out;
}

// A whole number of at most six digits, with an optional minus sign, and nothing else.
static bool whole_number(const std::string& text, int32_t& value) {
    const size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    if (digits == 0 || digits > 6 || text.find_first_not_of("0123456789", text.size() - digits) != std::string::npos)
        return false;
    value = std::stoi(text);
    return true;
}

std::string read_place_text(const std::string& text, reader_place& place) {
    reader_place found;
    bool seen[std::size(place_fields)] = {};
    std::istringstream lines(text);
    std::string line;
    for (int32_t number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::string at = "line " + std::to_string(number) + ": ";
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space),
                          value = space == std::string::npos ? "" : line.substr(space + 1);
        size_t f = 0;
        while (f < std::size(place_fields) && name != place_fields[f].name) ++f;
        if (f == std::size(place_fields)) return at + "'" + shown(name) + "' is none of section, line, offset, tune";
        if (seen[f]) return at + name + " a second time";
        int32_t n = 0;
        if (!whole_number(value, n) || n < place_fields[f].low || n > place_fields[f].high)
            return at + "'" + shown(value) + "' is not " + place_fields[f].what + ", " +
                   std::to_string(place_fields[f].low) + " to " + std::to_string(place_fields[f].high);
        found.*place_fields[f].value = n;
        seen[f] = true;
    }
    for (size_t f = 0; f < std::size(place_fields); ++f) {
        if (!seen[f]) return std::string("no ") + place_fields[f].name + " line";
    }
    place = found;
    return "";
}

// Notes go to the terminal as one line each; the magazine itself goes on as usual.
static void note(const std::string& text) { std::fprintf(stderr, "vellorix: %s\n", text.c_str()); }

void take_up_kept_place() {
    const std::string name = kept_name();
    std::string text;
    const int32_t result = kept_state_read(name.c_str(), text);
    if (result == kept_nothing) return;
    std::string fault = result == kept_unreadable ? text : read_place_text(text, kept);
    if (!fault.empty()) {
        note("the place kept in " + kept_state_where(name.c_str()) + " cannot be used (" + fault +
             "); starting at the beginning");
        return;
    }
    kept_line_wanted = option_section == 0 || option_section == kept.section;
    if (option_section == 0) choose_first_section(kept.section);
    choose_first_tune(kept.tune);
}

void return_to_kept_line() {
    if (!kept_line_wanted || loaded_section != kept.section) return;
    return_to(kept.line, kept.line > last_top_line() ? 0 : kept.offset);
    hold_short_page_at_top();
}

void keep_place() {
    reader_place now;
    now.section = current_section;
    now.tune = current_tune;
    // Left during a transition, the place is the new section's start.
    if (transition_phase == transition_idle && loaded_section == current_section) {
        now.line = top_line;
        now.offset = scroll_offset;
    }
    const std::string name = kept_name();
    const std::string fault = kept_state_write(name.c_str(), place_text(now));
    if (!fault.empty()) note("cannot keep the place in " + kept_state_where(name.c_str()) + ": " + fault);
}
