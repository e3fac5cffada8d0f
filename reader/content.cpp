// SPDX-License-Identifier: GPL-2.0-or-later
// The content store: the issue title, the sections' lines over the compiled text, the menu
// names, anchors and places, and the colour-tag pass.
#include "reader/content.h"

#include <algorithm>

#include "reader/tags.h"

std::string issue_title;                         // set once at start-up, read by the status panel and the editions
std::string staff_message;                       // filled by build_content, read by the ticker and the editions
std::vector<std::string_view> content_lines;     // filled by build_content, then read-only
std::vector<int32_t> content_colours;            // set by apply_colour_tags
int32_t section_first_line[section_count + 2];   // set with content_lines
std::string section_names[section_count + 1];    // set by assign_section_names
std::string section_anchors[section_count + 1];  // likewise
int32_t section_places[section_count + 1];       // likewise

// The lines as compiled, tags and all, which the colour pass reads, so it can run again.
static std::vector<std::string_view> source_lines;
// The text of content compiled while the program runs, which the lines then view. It is
// complete before the first view is taken, since a string that moves may move its characters.
static std::vector<std::string> replaced_lines;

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

// The compiled text is one block; its lines are views of it, nothing is copied.
void build_content() {
    source_lines.resize(static_cast<size_t>(compiled_text_lines));
    for (int32_t i = 0; i < compiled_text_lines; ++i) {
        source_lines[static_cast<size_t>(i)] = std::string_view(compiled_text + compiled_line_starts[i],
                                                                compiled_line_starts[i + 1] - compiled_line_starts[i]);
    }
    std::copy(compiled_section_starts, compiled_section_starts + section_count + 2, section_first_line);
    staff_message.assign(ticker_message, static_cast<size_t>(ticker_message_length));
    apply_colour_tags();
}

std::span<const std::string_view> section_lines(int32_t s) {
    if (s < 1 || s > section_count) return {};
    return std::span<const std::string_view>(content_lines)
        .subspan(static_cast<size_t>(section_first_line[s]),
                 static_cast<size_t>(section_first_line[s + 1] - section_first_line[s]));
}

std::span<const int32_t> section_colours(int32_t s) {
    if (s < 1 || s > section_count) return {};
    return std::span<const int32_t>(content_colours)
        .subspan(static_cast<size_t>(section_first_line[s]),
                 static_cast<size_t>(section_first_line[s + 1] - section_first_line[s]));
}

void replace_sections(const std::vector<std::vector<std::string>>& sections) {
    replaced_lines.clear();
    section_first_line[0] = 0;
    for (int32_t s = 1; s <= section_count; ++s) {
        section_first_line[s] = static_cast<int32_t>(replaced_lines.size());
        replaced_lines.emplace_back();  // line 0
        const std::vector<std::string>& lines = sections[static_cast<size_t>(s)];
        const size_t kept = std::min(lines.size(), static_cast<size_t>(section_line_limit));
        replaced_lines.insert(replaced_lines.end(), lines.begin(), lines.begin() + static_cast<long>(kept));
    }
    section_first_line[section_count + 1] = static_cast<int32_t>(replaced_lines.size());
    source_lines.assign(replaced_lines.begin(), replaced_lines.end());
    apply_colour_tags();
}

void replace_content(const content_replacement& issue) {
    issue_title = issue.title;
    for (int32_t s = 1; s <= section_count; ++s) {
        section_names[s] = issue.names[static_cast<size_t>(s)];
        section_anchors[s] = issue.anchors[static_cast<size_t>(s)];
        section_places[s] = issue.places[static_cast<size_t>(s)];
    }
    staff_message = issue.message;
    replace_sections(issue.sections);
}

void apply_colour_tags() {
    content_lines = source_lines;
    content_colours.assign(content_lines.size(), 0);
    for (int32_t s = 1; s <= section_count; ++s) {
        const size_t first = static_cast<size_t>(section_first_line[s]);
        const size_t end = static_cast<size_t>(section_first_line[s + 1]);
        int32_t colour = 1;
        for (size_t i = first + 1; i < end && content_lines[i] != end_tag; ++i) {
            const int32_t variant = colour_tag_variant(content_lines[i]);
            if (variant != 0) {
                content_lines[i] = std::string_view();
                colour = variant;
            }
            content_colours[i] = colour;
        }
    }
}
