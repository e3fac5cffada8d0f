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
int32_t line_colour[section_count + 1][section_line_count];       // set by apply_colour_tags

void assign_issue_title() { issue_title = issue_title_text; }

void assign_section_names() {
    section_names[1] = "Editorial.";
    section_names[2] = "Monthly Chart.";
    section_names[3] = "Monthly Overview.";
    section_names[4] = "Group Of The Month.";
    section_names[5] = "Group Release Stats.";
    section_names[6] = "Yearly Stats.";
    section_names[7] = "Yearly Overview.";
    section_names[8] = "Group Of The Year.";
    section_names[9] = "Alltime Stats.";
    section_names[10] = "Alltime Overview.";
    section_names[11] = "Monthly Interview.";
    section_names[12] = "Interface Help.";
    section_names[13] = "Rules.";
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

void replace_content(const std::string& title, const std::vector<std::string> (&sections)[section_count + 1],
                     const std::string& message) {
    issue_title = title;
    for (int32_t s = 1; s <= section_count; ++s) {
        for (std::string& line : section_text[s]) line.clear();
        const size_t lines = std::min(sections[s].size(), static_cast<size_t>(section_line_count - 1));
        for (size_t i = 0; i < lines; ++i) section_text[s][i + 1] = sections[s][i];
    }
    staff_message = message;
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
