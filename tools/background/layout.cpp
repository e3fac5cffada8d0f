// SPDX-License-Identifier: GPL-2.0-or-later
// The layout's lines: their words, numbers, texts and colours, the regions they name from
// gfx/screen_layout.h, and the element each one paints.
#include "tools/background/layout.h"

#include <cstdlib>
#include <vector>

#include "tools/background/elements.h"
#include "tools/background/label_font.h"
#include "tools/background/regions.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"

// The line being read, for messages.
static std::string layout_path;
int32_t layout_issue_number = 0;   // set by the painter from the issue file before the layout is read
issue_catalogue layout_catalogue;  // likewise, from the issue's contents.txt
std::string layout_catalogue_path;
static int32_t layout_line = 0;
// Turns true at the first line that is not a colour, so the check of the colours runs once.
static bool elements_begun = false;

// Never returns, so the code after a failed check can count on the condition it tested without an
// else.
[[noreturn]] static void layout_fault(const std::string& message) { refuse_line(layout_path, layout_line, message); }

// Words separated by blanks; a double-quoted text is one word (kept with its quotes).
static std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            // Blanks and '#' between the quotes belong to the text, since the search goes straight
            // to the closing quote.
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) layout_fault("text has no closing quote");
            words.push_back(line.substr(i, close - i + 1));
            i = close + 1;
        } else if (line[i] == '#') {
            // Only a '#' where a word would start begins a comment; one inside a word stays part
            // of it.
            break;
        } else {
            // A quote ends a word too, so gold"TEXT" is read as two words.
            const size_t end = line.find_first_of(" \t\"", i);
            words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

static bool is_number(const std::string& word) {
    char* end = nullptr;
    // strtol stops at the first character it cannot use, so "12px" leaves end at 'p' and is
    // refused. A sign is accepted here; the range check deals with negative numbers.
    std::strtol(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0';
}

static int32_t number_word(const std::string& word, int32_t low, int32_t high, const char* what) {
    if (!is_number(word)) layout_fault(std::string(what) + " '" + word + "' is not a number");
    // Compared as long before narrowing. A number too big for long comes back as its limit, which
    // lies outside the range as well, so it is refused and not wrapped.
    const long value = std::strtol(word.c_str(), nullptr, 10);
    if (value < low || value > high)
        layout_fault(std::string(what) + " " + word + " is outside " + std::to_string(low) + ".." +
                     std::to_string(high));
    return static_cast<int32_t>(value);
}

// "{number}" in a text is the issue's number, so the labels follow the issue file.
static std::string with_issue_number(std::string text) {
    const std::string mark = "{number}";
    // The search resumes where the number was put in; digits cannot contain the mark, so the loop
    // ends. With issue 7, "Issue {number}" becomes "Issue 7".
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), std::to_string(layout_issue_number));
    }
    return text;
}

static std::string text_word(const std::string& word) {
    // split_words refuses a text without its closing quote, so a word that starts with one also
    // ends with one.
    if (word.size() < 2 || word.front() != '"') layout_fault("expected a text in double quotes, found '" + word + "'");
    // The number goes in before the font is checked, so its digits need glyphs too.
    const std::string text = with_issue_number(word.substr(1, word.size() - 2));
    if (const char missing = missing_glyph(text)) layout_fault(std::string("the label font has no '") + missing + "'");
    return text;
}

static rgb colour_word(const std::string& word) {
    // find leaves the map alone, whereas operator[] would define a mistyped name as black.
    const auto found = layout_colours.find(word);
    if (found == layout_colours.end()) layout_fault("colour '" + word + "' is not defined");
    return found->second;
}

// An element's place: a region of the table named as @NAME, or X Y W H for decoration.
struct layout_place {
    screen_rect rect;
    layout_region region;  // found only for a named place
};

static layout_place named_place(const std::string& word) {
    const std::string name = word.substr(1);
    const layout_region region = region_named(name);
    if (!region.found)
        layout_fault("no region '" + word + "' in gfx/screen_layout.h; did you mean @" + nearest_region_name(name) +
                     "?");
    // The region goes along with its rectangle because place_words still has to ask whether it is
    // a button.
    return {region.rect, region};
}

// X Y W H, kept inside the picture. Numbers that are a region of the table must name it, so
// the picture cannot drift from the places the program draws and clicks.
static layout_place numbered_place(const std::vector<std::string>& words) {
    const int32_t x = number_word(words[1], 0, canvas_width - 1, "x");
    const int32_t y = number_word(words[2], 0, canvas_height - 1, "y");
    // The limit follows from x, which must be read first: with x 700, w may be at most 99, making
    // 799 the last column.
    const int32_t w = number_word(words[3], 0, canvas_width - 1 - x, "w");
    const int32_t h = number_word(words[4], 0, canvas_height - 1 - y, "h");
    const std::string name = region_name_of({x, y, w, h});
    if (!name.empty())
        layout_fault("these numbers are the region @" + name + " of gfx/screen_layout.h; write @" + name + " instead");
    return {{x, y, w, h}, {}};
}

// Lets the pattern shown in messages also set the expected count: one for a quoted label, two for
// the well's colours, and one for the icon names, which have no blanks between them.
static size_t word_count(const std::string& text) { return split_words(text).size(); }

// The place in words[1] (@NAME) or words[1..4] (X Y W H), then the words `tail` shows, as in
// ` "LABEL"`. A button (`on_button`) is placed by its region's name only.
static layout_place place_words(const std::vector<std::string>& words, const std::string& tail, bool on_button) {
    const std::string& kind = words[0];
    const std::string named_form = kind + " @REGION" + tail;
    // A lone "@" has no name after it and does not count as one.
    const bool named = words.size() > 1 && words[1].size() > 1 && words[1][0] == '@';
    // Comes before the word count, so that numbers given for a button get a message of their own,
    // with the region's name filled in when the numbers match one.
    if (on_button && !named) {
        std::string name = "NAME";
        if (words.size() > 4 && is_number(words[1]) && is_number(words[2]) && is_number(words[3]) &&
            is_number(words[4])) {
            // atoi reports no errors, but is_number has already accepted all four words.
            const screen_rect rect = {std::atoi(words[1].c_str()), std::atoi(words[2].c_str()),
                                      std::atoi(words[3].c_str()), std::atoi(words[4].c_str())};
            if (!region_name_of(rect).empty()) name = region_name_of(rect);
        }
        layout_fault("'" + kind +
                     "' takes the name of its button's region in gfx/screen_layout.h, not numbers: write " + kind +
                     " @" + name + tail);
    }
    // The kind and a name make 2 words, the kind and four numbers 5, so a well has 4 or 7. Once
    // this passes, numbered_place and the callers can index the words without checking.
    if (words.size() != (named ? 2 : 5) + word_count(tail))
        layout_fault("expected: " + (on_button ? named_form : kind + " X Y W H" + tail + " | " + named_form));
    const layout_place place = named ? named_place(words[1]) : numbered_place(words);
    if (on_button && !place.region.button)
        layout_fault(words[1] + " is not a button's region; '" + kind + "' stands on one of the buttons");
    return place;
}

// The section the catalogue shows at a section button, or 0.
static int32_t section_placed_at(const std::string& place) {
    // Counting starts at 1, which keeps 0 free to mean that no section is placed there.
    for (size_t s = 1; s < layout_catalogue.sections.size(); ++s)
        if (layout_catalogue.sections[s].place == place) return static_cast<int32_t>(s);
    return 0;
}

// An oversized label refuses the line, so no text runs over the button's edge.
static void check_fit(const std::string& text, int32_t room) {
    if (label_width(text) > room)
        layout_fault("label \"" + text + "\" is " + std::to_string(label_width(text)) +
                     " pixels wide, the button has room for " + std::to_string(room));
}

// What the element's words give, painted only while the layout is free of faults.
static void paint_placed_element(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    // Taken before this line's own checks. That is enough, because layout_fault leaves the
    // function, and the section branch paints only when its own checks pass.
    const bool paint = fault_count() == 0;
    if (kind == "plate" || kind == "trough" || kind == "grille" || kind == "bars") {
        // The place is worked out even when nothing will be painted, so later lines still have
        // their faults reported after an earlier one.
        const screen_rect r = place_words(words, "", false).rect;
        if (!paint) return;
        if (kind == "plate") paint_plate(r.x, r.y, r.w, r.h);
        if (kind == "trough") paint_trough(r.x, r.y, r.w, r.h);
        if (kind == "grille") paint_grille(r.x, r.y, r.w, r.h);
        if (kind == "bars") paint_bars(r.x, r.y, r.w, r.h);
    } else if (kind == "well") {
        const screen_rect r = place_words(words, " TOP_COLOUR BOTTOM_COLOUR", false).rect;
        // Counted from the end, because the place before the colours takes one word or four.
        const rgb top = colour_word(words[words.size() - 2]);
        const rgb bottom = colour_word(words.back());
        if (paint) paint_well(r.x, r.y, r.w, r.h, top, bottom);
    } else if (kind == "button") {
        const screen_rect r = place_words(words, " \"LABEL\"", true).rect;
        const std::string label = text_word(words[2]);
        check_fit(label, button_label_room(r.w, false));
        if (paint) paint_button(r.x, r.y, r.w, r.h, label);
    } else if (kind == "section") {
        // Caught ahead of the general word count, which would only say that there is a word too
        // many.
        if (words.size() == 3 && words[2].front() == '"')
            layout_fault("a section button's label is its section's menu name in the catalogue; write " + kind + " " +
                         words[1] + " alone");
        const screen_rect r = place_words(words, "", true).rect;
        // The position in the catalogue is also the number painted in the badge. Sections hold
        // their place without the '@'.
        const int32_t s = section_placed_at(words[1].substr(1));
        if (s == 0) layout_fault("no section of the catalogue is placed at " + words[1] + ", so it would show none");
        const catalogue_section& section = layout_catalogue.sections[static_cast<size_t>(s)];
        const std::string label = button_label(section);
        const int32_t room = button_label_room(r.w, true);
        if (const char missing = missing_glyph(label)) {
            // These two faults lie in the catalogue, so they name its file and line. report_fault
            // returns, unlike layout_fault, so the else chain is what keeps the button from being
            // painted.
            report_fault(layout_catalogue_path, section.line,
                         std::string("the label font has no '") + missing + "' for the button at " + section.place);
        } else if (label_width(label) > room) {
            report_fault(layout_catalogue_path, section.line,
                         "the menu name gives the button at " + section.place + " the label \"" + label + "\", " +
                             std::to_string(label_width(label)) + " pixels wide; it has room for " +
                             std::to_string(room) + ", so shorten the name");
        } else if (paint) {
            paint_section_button(r.x, r.y, r.w, r.h, s, label);
        }
    } else if (kind == "icon") {
        const screen_rect r = place_words(words, " cross|speaker|up|down", true).rect;
        const std::string& icon = words[2];
        // paint_icon_button would draw an unknown name as a down arrow, so it has to be stopped
        // here.
        if (icon != "cross" && icon != "speaker" && icon != "up" && icon != "down")
            layout_fault("icon '" + icon + "' is not one of cross, speaker, up, down");
        if (paint) paint_icon_button(r.x, r.y, r.w, r.h, icon);
    } else {
        layout_fault("unknown element '" + kind + "'");
    }
}

static void expect_words(const std::vector<std::string>& words, size_t count, const char* form) {
    // The exact count lets the callers index their words freely afterwards.
    if (words.size() != count) layout_fault(std::string("expected: ") + form);
}

// Every element may use any colour, so all must be known before the first one; said once.
static void check_colours_defined() {
    if (elements_begun) return;
    elements_begun = true;
    // Every missing name is reported at the line of the first element. Any such fault stops all
    // painting, which keeps named() from being asked for a colour that is not there.
    for (int32_t i = 0; i < element_colour_count; ++i)
        if (layout_colours.count(element_colour_names[i]) == 0)
            report_fault(
                layout_path, layout_line,
                std::string("colour '") + element_colour_names[i] + "' must be defined before the first element");
}

static void paint_line(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    if (kind == "colour") {
        expect_words(words, 5, "colour NAME RED GREEN BLUE");
        // A name given again takes the new value. Elements paint at once, so only those on later
        // lines change.
        layout_colours[words[1]] = {number_word(words[2], 0, 255, "red"), number_word(words[3], 0, 255, "green"),
                                    number_word(words[4], 0, 255, "blue")};
        return;
    }
    check_colours_defined();
    // Read after the colour check, so its faults already hold back this first element.
    const bool paint = fault_count() == 0;
    if (kind == "backdrop") {
        expect_words(words, 1, "backdrop");
        if (paint) paint_backdrop();
    } else if (kind == "logo") {
        expect_words(words, 5, "logo X Y chrome|gold \"TEXT\"");
        if (words[3] != "chrome" && words[3] != "gold")
            layout_fault("logo finish '" + words[3] + "' is not chrome or gold");
        // Only the starting point is held inside the picture; the width of the text is not
        // checked.
        const int32_t x = number_word(words[1], 0, canvas_width - 1, "x");
        const int32_t y = number_word(words[2], 0, canvas_height - 1, "y");
        const std::string text = text_word(words[4]);
        if (paint) paint_logo(x, y, words[3] == "gold", text);
    } else if (kind == "text") {
        expect_words(words, 5, "text X Y COLOUR \"TEXT\"");
        const int32_t x = number_word(words[1], 0, canvas_width - 1, "x");
        const int32_t y = number_word(words[2], 0, canvas_height - 1, "y");
        const rgb colour = colour_word(words[3]);
        const std::string text = text_word(words[4]);
        if (paint) paint_text(x, y, colour, text);
    } else {
        paint_placed_element(words);
    }
}

// Reads and paints in one pass, line by line. The font, issue number and catalogue must be in
// place first, because texts and section buttons are checked against them on the way.
void paint_layout(const std::string& path) {
    layout_path = path;
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_fault(path, 1, "cannot read the layout");
        return;
    }
    for (const std::string& line : lines) {
        // Counted before blank and comment lines are passed over, so messages give the line as an
        // editor shows it.
        ++layout_line;
        read_or_skip([&] {
            const std::vector<std::string> words = split_words(line);
            // A blank or comment line yields no words, and paint_line reads words[0] without
            // asking.
            if (!words.empty()) paint_line(words);
        });
    }
}
