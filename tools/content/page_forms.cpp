// SPDX-License-Identifier: GPL-2.0-or-later
// Checking a compiled section against its page's form.
#include "tools/content/page_forms.h"

#include "tools/common/diagnostics.h"
#include "tools/content/section_tags.h"

static bool opens_alike(int32_t number) {
    return number == 2 || number == 3 || number == 6 || number == 7 || number == 9 || number == 10;
}

static bool is_heading(const std::string& line) {
    return line.size() > 3 && line.rfind("<H", 0) == 0 && is_tag_line(line);
}
static bool is_colour(const std::string& line) { return is_tag_line(line) && !is_heading(line) && line != "<END>"; }

// A chart or overview page opens with a blank line, a heading tag, a colour tag, its title, a
// blank line, the same heading tag again and <WHITE>; the body follows. Which heading and which
// colour is the page's own choice.
void check_page_form(int32_t number, const section_source& section) {
    if (!opens_alike(number)) return;
    const std::vector<std::string>& lines = section.lines;
    const char* const wanted[8] = {"",
                                   "a blank line",
                                   "a heading tag",
                                   "a colour tag",
                                   "its title",
                                   "a blank line",
                                   "the heading tag of line 2 again",
                                   "<WHITE>"};
    for (size_t i = 1; i <= 7; ++i) {
        const std::string line = i < lines.size() ? lines[i] : "";
        const bool fits = i == 1 || i == 5 ? line.empty()
                          : i == 2         ? is_heading(line)
                          : i == 3         ? is_colour(line)
                          : i == 4         ? !line.empty() && !is_tag_line(line)
                          : i == 6         ? lines.size() > 2 && line == lines[2]
                                           : line == "<WHITE>";
        if (fits) continue;
        const int32_t source = i < section.sources.size() ? section.sources[i] : section.sources.back();
        report_fault(section.file, source > 0 ? source : 1,
                     "a chart or overview page opens with a blank line, a heading tag, a colour tag, its title, a "
                     "blank line, the same heading tag and <WHITE>; its line " +
                         std::to_string(i) + " is " + (line.empty() ? std::string("blank") : "'" + line + "'") +
                         ", where " + wanted[i] + " belongs");
        return;
    }
}
