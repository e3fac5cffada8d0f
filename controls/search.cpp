// SPDX-License-Identifier: GPL-2.0-or-later
// Searching the issue: matches case-folded in code page 437, taken in section and line order.
#include "controls/search.h"

#include <algorithm>
#include <vector>

#include "gfx/boxes.h"
#include "gfx/glyphs.h"
#include "gfx/screen_layout.h"
#include "reader/content.h"
#include "reader/cp437.h"
#include "reader/page.h"
#include "reader/tags.h"

bool search_open = false;    // set by open_search, cleared by close_search
std::string search_query;    // edited by update_search_field
int32_t search_match = -1;   // moved by the next and previous keys
int32_t search_matches = 0;  // counted again whenever the query changes
bool search_marked = false;  // set by a jump, cleared by the next key

// A match: where it starts, in which section and line of the content store.
struct match_place {
    int32_t section, line, column;
};
static std::vector<match_place> matches;  // of search_query, in reading order
static int32_t pending_line = -1;         // a jump waiting for its section to be loaded
static int32_t pending_section = 0;       // the section of that jump

constexpr int32_t field_cells = 80;
// A match lies within one line of a page, so a query as long as a line is the longest worth
// holding; the field shows its end when it is longer than the room left by the label and status.
constexpr size_t longest_query = field_cells;
// The match is shown with what leads up to it: three lines above it in sight. At offset 0 the
// top line itself sits above the box, so the page moves to one line more than that.
constexpr int32_t context_lines = 3;

// Upper case to lower case in code page 437: the ASCII letters and the accented capitals.
static char folded(char c) {
    const auto code = static_cast<uint8_t>(c);
    if (code >= 'A' && code <= 'Z') return static_cast<char>(code - 'A' + 'a');
    constexpr uint8_t pairs[][2] = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
                                    {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4}};
    for (const auto& pair : pairs)
        if (code == pair[0]) return static_cast<char>(pair[1]);
    return c;
}

static std::string folded_text(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = folded(c);
    return out;
}

// Every occurrence in the text lines of the issue; tag lines hold no text to find.
static void find_matches() {
    matches.clear();
    search_match = -1;
    const std::string query = folded_text(search_query);
    if (!query.empty()) {
        for (int32_t s = 1; s <= section_count; ++s) {
            const std::span<const std::string_view> lines = section_lines(s);
            for (int32_t line = 1;
                 line < static_cast<int32_t>(lines.size()) && lines[static_cast<size_t>(line)] != end_tag; ++line) {
                const std::string_view text = lines[static_cast<size_t>(line)];
                if (heading_number(text) != 0) continue;
                const std::string haystack = folded_text(text);
                for (size_t at = haystack.find(query); at != std::string::npos; at = haystack.find(query, at + 1)) {
                    matches.push_back({s, line, static_cast<int32_t>(at)});
                }
            }
        }
    }
    search_matches = static_cast<int32_t>(matches.size());
}

void open_search() {
    search_open = true;
    search_query.clear();
    find_matches();
    search_marked = false;
}

void close_search() {
    search_open = false;
    search_marked = false;
}

void clear_search_mark() { search_marked = false; }

// The first match after the place the page shows, or the last before it, wrapping round.
static int32_t match_from_page(bool forward) {
    const auto after_top = [](const match_place& m) {
        return m.section > current_section || (m.section == current_section && m.line > top_line);
    };
    if (forward) {
        for (size_t i = 0; i < matches.size(); ++i)
            if (after_top(matches[i])) return static_cast<int32_t>(i);
        return 0;
    }
    for (size_t i = matches.size(); i-- > 0;)
        if (!after_top(matches[i])) return static_cast<int32_t>(i);
    return search_matches - 1;
}

// The page moves so the match's line is in sight, through the transition for another section.
static void show_match() {
    const match_place& m = matches[static_cast<size_t>(search_match)];
    search_marked = true;
    if (m.section != loaded_section || m.section != current_section) {
        if (transition_phase != transition_idle) return;
        begin_page_transition(m.section);
        pending_line = m.line;
        pending_section = m.section;
        return;
    }
    const bool in_sight = m.line > top_line + context_lines && m.line < top_line + screenful_lines;
    if (!in_sight) scroll_to_line(m.line - context_lines - 1);
}

void follow_search_jump() {
    if (pending_line < 0 || transition_phase == transition_closing) return;
    // A section key pressed on the way may have sent the reader elsewhere.
    if (current_section != pending_section) {
        pending_line = -1;
        return;
    }
    scroll_to_line(pending_line - context_lines - 1);
    hold_short_page_at_top();
    pending_line = -1;
}

void update_search_field(std::string_view typed, bool next, bool previous, bool backspace) {
    const std::string text = cp437_from_utf8(typed);
    if (!text.empty() || backspace) {
        search_marked = false;
        if (backspace && !search_query.empty()) search_query.pop_back();
        search_query += text;
        search_query.resize(std::min(search_query.size(), longest_query));
        find_matches();
    }
    if ((!next && !previous) || search_matches == 0) return;
    if (search_match < 0) {
        search_match = match_from_page(!previous);
    } else {
        search_match = (search_match + (previous ? search_matches - 1 : 1)) % search_matches;
    }
    show_match();
}

std::string search_status() {
    if (search_query.empty()) return "";
    if (search_matches == 0) return "not found";
    if (search_match < 0) return std::to_string(search_matches) + " found";
    return std::to_string(search_match + 1) + " of " + std::to_string(search_matches);
}

// A box over the matched cells of the page, cut to the page box.
static void draw_mark() {
    const match_place& m = matches[static_cast<size_t>(search_match)];
    if (m.section != loaded_section || transition_phase != transition_idle || pending_line >= 0) return;
    const int32_t y = page_box.y + scroll_offset - line_pitch + (m.line - top_line) * line_pitch;
    const int32_t x = page_text_left + m.column * cell_width;
    const int32_t x0 = std::max(x, page_box.x),
                  x1 = std::min(x + static_cast<int32_t>(search_query.size()) * cell_width - 1, right_of(page_box));
    const int32_t y0 = std::max(y, page_box.y), y1 = std::min(y + cell_height - 1, bottom_of(page_box));
    if (x0 <= x1 && y0 <= y1) blend_box(x0, y0, x1 - x0, y1 - y0, 110, 250, 100, 100);
}

// The query's end and the cursor in the cells left to it: a longer query begins with a mark
// for what is out of sight; a full field shows its cursor as a red block, taking no more.
static void draw_query(int32_t x, int32_t cells, int32_t top, int32_t bottom) {
    const int32_t left = page_text_left, right = right_of(page_box);
    const size_t room = static_cast<size_t>(std::max(cells - 1, 2));
    std::string shown = search_query;
    if (shown.size() > room) shown = static_cast<char>(0xAE) + shown.substr(shown.size() - (room - 1));  // «
    draw_text(x, top, shown, left, right, top, bottom, 1);
    const int32_t cursor_x = x + static_cast<int32_t>(shown.size()) * cell_width;
    if (search_query.size() < longest_query) {
        draw_text(cursor_x, top, "_", left, right, top, bottom, 1);
    } else {
        draw_text(cursor_x, top, std::string(1, static_cast<char>(0xDB)), left, right, top, bottom, 2);  // █
    }
}

static void draw_field() {
    const int32_t left = page_text_left, right = right_of(page_box), top = search_field_row,
                  bottom = search_field_row + cell_height - 1;
    draw_text(left, top, std::string(field_cells, ' '), left, right, top, bottom, 1);  // a black strip
    const std::string label = "Search: ";
    draw_text(left, top, label, left, right, top, bottom, 6);
    const std::string status = search_status();
    const auto label_cells = static_cast<int32_t>(label.size());
    // One blank cell keeps the query off the status.
    draw_query(left + label_cells * cell_width, field_cells - label_cells - static_cast<int32_t>(status.size()) - 1,
               top, bottom);
    draw_text(left + (field_cells - static_cast<int32_t>(status.size())) * cell_width, top, status, left, right, top,
              bottom, 5);
}

void draw_search() {
    if (search_marked && search_match >= 0) draw_mark();
    if (search_open) draw_field();
}
