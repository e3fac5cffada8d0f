// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the catalogue: `section` and `tune` lines of words and "quoted names", each checked.
#include "tools/issue/catalogue.h"

#include <algorithm>
#include <map>

#include "gfx/screen_layout.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/nearest_name.h"
#include "tools/issue/source_check.h"

namespace {

// Reads a catalogue of bare and quoted words into lists of sections and tunes, and checks them
// against the buttons in screen_buttons. read_catalogue splits each line with split_words and lets
// the first word choose read_section or read_tune; check_against_layout runs last, because it
// needs the finished lists. Entry 0 of both lists is a filler, so an entry's index is its number
// and the list's size is the next number due. Reading goes on after a fault, so the returned
// catalogue may be incomplete.
const char* const section_form = "section N PLACE FILE ANCHOR \"Menu name.\"";
const char* const tune_form = "tune N SCORE \"Title\" \"Composer\"";

// quoted separates the keyword section from a quoted "section", and it lets read_section and
// read_tune insist on quotes around names.
struct word {
    std::string text;
    bool quoted = false;
};

// Words apart by blanks; "a quoted name" is one word. False for a quote left open.
bool split_words(const std::string& text, std::vector<word>& words) {
    // The line tune 1 a.score "My Song" "X" gives five words, the last two quoted and with their
    // inner blanks kept.
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '"') {
            // There is no escape character: a name ends at the next quote and cannot contain one.
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return false;
            words.push_back({text.substr(i + 1, close - i - 1), true});
            i = close + 1;
        } else {
            // A quote also ends a bare word, so ab"cd" is two words. A bare word has at least one
            // character, because i stands on neither a blank nor a quote.
            const size_t end = std::min(text.find_first_of(" \"", i), text.size());
            words.push_back({text.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}

// Accepts a-z, 0-9 and the characters in extra. Empty text is refused, and the anchor check in
// read_section depends on that.
bool made_of(const std::string& text, const char* extra) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain && std::string(extra).find(c) == std::string::npos) return false;
    }
    return true;
}

// "name.txt", "tune1.score": a file of the issue's folder, named in lower case.
bool file_name(const std::string& text, const std::string& extension) {
    // The text must be longer than its extension, so ".score" alone is refused. For "tune1.score"
    // the part checked is "tune1"; a slash or a second dot in it fails, which rules out paths into
    // other folders.
    const size_t n = text.size();
    return n > extension.size() && text.compare(n - extension.size(), extension.size(), extension) == 0 &&
           made_of(text.substr(0, n - extension.size()), "-_");
}

// The number that must come next: sections and tunes are numbered 1, 2, 3 ... in order.
void check_number(const std::string& path, int32_t line, const std::string& kind, const std::string& text,
                  size_t next) {
    // Compared as text, so "01" or "+1" does not pass for 1.
    if (text != std::to_string(next)) {
        report_fault(path, line,
                     kind + " '" + text + "' where " + kind + " " + std::to_string(next) +
                         " comes next; number them 1, 2, 3 ... in menu order");
    }
}

// A name the status panel shows, turned into code page 437 and measured against the panel.
std::string panel_name(const std::string& path, int32_t line, const std::string& what, const std::string& utf8) {
    std::string cp437;
    if (utf8.empty()) report_fault(path, line, what + " is empty");
    if (!convert_line(path, line, utf8, cp437)) return cp437;
    // Measured in characters of the UTF-8 text, not in bytes, since an accented letter takes more
    // than one byte there.
    if (character_count(utf8) > panel_cells) {
        report_fault(path, line,
                     what + " \"" + utf8 + "\" has " + std::to_string(character_count(utf8)) + " characters; the " +
                         "status panel shows " + std::to_string(panel_cells) + ", so shorten it");
    }
    return cp437;
}

std::vector<std::string> buttons_of(button_role role) {
    std::vector<std::string> names;
    for (const screen_button& b : screen_buttons)
        if (b.number != 0 && b.role == role) names.emplace_back(b.name);
    return names;
}

// 0 can mean no such place because buttons numbered 0 are passed over.
int32_t button_named(const std::string& name) {
    for (const screen_button& b : screen_buttons)
        if (b.number != 0 && b.role == role_section && b.name == name) return b.number;
    return 0;
}

void read_section(const std::string& path, int32_t line, const std::vector<word>& words, issue_catalogue& catalogue,
                  std::map<std::string, int32_t>& taken) {
    // The code below indexes words up to 5, so any other count has to leave here. The section is
    // then not added, and the number expected next stays the same.
    if (words.size() != 6 || !words[5].quoted) {
        report_fault(path, line, std::string("write a section as `") + section_form + "`");
        return;
    }
    check_number(path, line, "section", words[1].text, catalogue.sections.size());
    catalogue_section s;
    s.line = line;
    s.place = words[2].text;
    s.button = button_named(s.place);
    s.file = words[3].text;
    s.anchor = words[4].text;
    if (s.button == 0) {
        report_fault(path, line,
                     "'" + s.place + "' is no section place of the house's layout; the nearest is '" +
                         nearest_name(s.place, buttons_of(role_section)) + "' (gfx/screen_layout.h lists them)");
    }
    if (!file_name(s.file, ".txt"))
        report_fault(path, line, "the source '" + s.file + "' is a file in sections/, name.txt in a-z 0-9 -");
    // made_of comes first and fails for an empty anchor, so front() and back() are not reached on
    // an empty string. "news-desk" passes, "-news" does not.
    if (!made_of(s.anchor, "-") || s.anchor.front() == '-' || s.anchor.back() == '-')
        report_fault(path, line, "the anchor '" + s.anchor + "' is lower-case letters, digits and inner dashes");
    // One map serves all three kinds; the word in front keeps them apart, so a place and an anchor
    // may have the same name.
    for (const std::string& key : {"place " + s.place, "source " + s.file, "anchor " + s.anchor}) {
        if (taken.count(key) != 0) {
            report_fault(path, line,
                         "the " + key + " is given to the section of line " + std::to_string(taken[key]) +
                             " already; each section has its own");
        }
        // emplace leaves an existing entry alone, so later faults keep pointing at the line that
        // used the name first.
        taken.emplace(key, line);
    }
    s.menu_name = panel_name(path, line, "the menu name", words[5].text);
    // Added even when a check above has failed, so the numbers of the following sections are still
    // compared with the right value.
    catalogue.sections.push_back(s);
}

void read_tune(const std::string& path, int32_t line, const std::vector<word>& words, issue_catalogue& catalogue) {
    if (words.size() != 5 || !words[3].quoted || !words[4].quoted) {
        report_fault(path, line, std::string("write a tune as `") + tune_form + "`");
        return;
    }
    check_number(path, line, "tune", words[1].text, catalogue.tunes.size());
    catalogue_tune t;
    t.line = line;
    t.score = words[2].text;
    if (!file_name(t.score, ".score"))
        report_fault(path, line, "the score '" + t.score + "' is a file in music/, name.score in a-z 0-9 - _");
    t.title = panel_name(path, line, "the title", words[3].text);
    t.composer = panel_name(path, line, "the composer", words[4].text);
    catalogue.tunes.push_back(t);
}

// Every place the house paints for a section shows one, and every tune button plays one.
void check_against_layout(const std::string& path, int32_t last_line, const issue_catalogue& catalogue) {
    for (const std::string& place : buttons_of(role_section)) {
        bool shown = false;
        // Starts at 1 to pass over the filler entry.
        for (size_t s = 1; s < catalogue.sections.size(); ++s) shown = shown || catalogue.sections[s].place == place;
        if (!shown)
            report_fault(
                path, last_line,
                "no section is placed at " + place + "; the house's layout has a button there, so give it a section");
    }
    const size_t tune_buttons = buttons_of(role_tune).size();
    // The filler is not a tune, hence the minus one; as read_catalogue always puts it in, the
    // subtraction cannot wrap below zero.
    if (catalogue.tunes.size() - 1 != tune_buttons) {
        report_fault(path, last_line,
                     std::to_string(catalogue.tunes.size() - 1) + " tunes, but the house's layout has " +
                         std::to_string(tune_buttons) + " tune buttons; give each one a tune");
    }
}

}  // namespace

issue_catalogue read_catalogue(const std::string& path) {
    issue_catalogue catalogue;
    // The fillers go in before anything can return, so the numbering rule holds even for a
    // catalogue that could not be read.
    catalogue.sections.resize(1);
    catalogue.tunes.resize(1);
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_fault(path, 1, "cannot read the catalogue; every assets folder has one (see assets/contents.txt)");
        return catalogue;
    }
    // Lives for the whole reading, as the places, sources and anchors have to differ across all
    // sections.
    std::map<std::string, int32_t> taken;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        std::vector<word> words;
        if (!split_words(lines[i], words)) {
            report_fault(path, line, "a quoted name is never closed");
            continue;
        }
        // Skips blank lines and comments. A first word in quotes is no comment even if it starts
        // with '#', and it ends up as a fault below.
        if (words.empty() || (!words[0].quoted && words[0].text[0] == '#')) continue;
        if (words[0].text == "section" && !words[0].quoted) {
            read_section(path, line, words, catalogue, taken);
        } else if (words[0].text == "tune" && !words[0].quoted) {
            read_tune(path, line, words, catalogue);
        } else {
            report_fault(path, line,
                         std::string("a line of the catalogue is `") + section_form + "` or `" + tune_form + "`");
        }
    }
    check_against_layout(path, std::max<int32_t>(1, static_cast<int32_t>(lines.size())), catalogue);
    return catalogue;
}

// Removes a single full stop: "News." becomes "News" and "News.." becomes "News.". The empty test
// comes first because back() needs at least one character.
std::string button_label(const catalogue_section& section) {
    const std::string& name = section.menu_name;
    return !name.empty() && name.back() == '.' ? name.substr(0, name.size() - 1) : name;
}
