// SPDX-License-Identifier: GPL-2.0-or-later
// The content store: the issue title, section texts from the compiled assets, menu names, and
// the colour-tag pass.
#include "reader/content.h"

#include <algorithm>

#include "assets/content_data.h"
#include "reader/tags.h"

std::string issue_title;    // set once at start-up, read by the status panel and the editions
std::string staff_message;  // filled by build_content, read by the ticker and the editions
std::string section_text[section_count + 1][section_line_count];  // filled by build_content, then read-only
std::string section_names[section_count + 1];                     // set by assign_section_names
std::string section_anchors[section_count + 1];                   // likewise
int32_t section_places[section_count + 1];                        // likewise
int32_t line_colour[section_count + 1][section_line_count];       // set by apply_colour_tags

void assign_issue_title() { issue_title = issue_title_text; }

void assign_section_names() {
    for (int32_t s = 1; s <= section_count; ++s) {
        section_names[s] = compiled_menu_names[s];
        section_anchors[s] = compiled_anchors[s];
        section_places[s] = compiled_section_buttons[s];
    }
}

int32_t section_at_button(int32_t button) {
    for (int32_t s = 1; s <= section_count; ++s)
        if (section_places[s] == button && button != 0) return s;
    return 0;
}

// Lines 1..N(s) of every section, the last one "<END>"; the compiler has checked that each
// section fits the table, so nothing is cut here.
static void fill_section_text() {
    for (int32_t s = 1; s <= section_count; ++s) {
        for (int32_t line = 1; line <= compiled_line_counts[s]; ++line) {
            section_text[s][line] = compiled_sections[s][line];
        }
    }
}

void build_content() {
    fill_section_text();
    staff_message.assign(ticker_message, static_cast<size_t>(ticker_message_length));
    apply_colour_tags();
}

void replace_content(const content_replacement& issue) {
    issue_title = issue.title;
    for (int32_t s = 1; s <= section_count; ++s) {
        for (std::string& line : section_text[s]) line.clear();
        const std::vector<std::string>& lines = issue.sections[static_cast<size_t>(s)];
        const size_t count = std::min(lines.size(), static_cast<size_t>(section_line_count - 1));
        for (size_t i = 0; i < count; ++i) section_text[s][i + 1] = lines[i];
        section_names[s] = issue.names[static_cast<size_t>(s)];
        section_anchors[s] = issue.anchors[static_cast<size_t>(s)];
        section_places[s] = issue.places[static_cast<size_t>(s)];
    }
    staff_message = issue.message;
    apply_colour_tags();
}

void apply_colour_tags() {
    for (int32_t s = 1; s <= section_count; ++s) {
        int32_t colour = 1;
        for (int32_t line = 1; line < section_line_count && section_text[s][line] != end_tag; ++line) {
            const int32_t variant = colour_tag_variant(section_text[s][line]);
            if (variant != 0) {
                section_text[s][line].clear();
                colour = variant;
            }
            line_colour[s][line] = colour;
        }
    }
}
