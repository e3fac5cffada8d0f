// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-tag pass over small hand-made sections, and the shape build_content leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/content.h"

namespace {

std::vector<std::vector<std::string>> given(section_count + 1);

// Puts lines 1.. of section s in place, as the compiler gives them; every section the test
// leaves alone holds a bare "<END>". The colour pass runs over them all.
void set_section(int32_t s, const std::vector<std::string>& lines) {
    for (std::vector<std::string>& section : given)
        if (section.empty()) section = {"<END>"};
    given[static_cast<size_t>(s)] = lines;
    replace_sections(given);
}

std::string_view text_of(int32_t s, int32_t line) { return section_lines(s)[static_cast<size_t>(line)]; }
int32_t colour_of(int32_t s, int32_t line) { return section_colours(s)[static_cast<size_t>(line)]; }

struct tag_case {
    const char* name;
    std::vector<std::string> lines;        // lines 1.., the last one "<END>"
    std::vector<std::string> texts_after;  // lines 1.. after the pass
    std::vector<int32_t> colours;          // line_colour 1.. after the pass
};

const std::vector<tag_case> tag_cases = {
    {"no tag is plain", {"a", " b", "<END>"}, {"a", " b", "<END>"}, {1, 1, 0}},
    {"tag line empties and takes its colour", {"a", "<RED>", "b", "<END>"}, {"a", "", "b", "<END>"}, {1, 2, 2, 0}},
    {"colour holds until the next tag",
     {"<GREEN>", "a", "<BLUE>", "b", "c", "<END>"},
     {"", "a", "", "b", "c", "<END>"},
     {3, 3, 4, 4, 4, 0}},
    {"all eight tags",
     {"<WHITE>", "<RED>", "<GREEN>", "<BLUE>", "<GREY>", "<YELLOW>", "<PURPLE>", "<CYAN>", "<END>"},
     {"", "", "", "", "", "", "", "", "<END>"},
     {1, 2, 3, 4, 5, 6, 7, 8, 0}},
    {"near-tags are text",
     {"<RED>", "<WHITE> ", "<white>", " <GREEN>", "x<BLUE>", "<GREY><CYAN>", "<END>"},
     {"", "<WHITE> ", "<white>", " <GREEN>", "x<BLUE>", "<GREY><CYAN>", "<END>"},
     {2, 2, 2, 2, 2, 2, 0}},
    {"headings stay and are coloured",
     {"<YELLOW>", "<H6>", "<H13>", "<END>"},
     {"", "<H6>", "<H13>", "<END>"},
     {6, 6, 6, 0}},
    {"the pass stops at <END>",
     {"<RED>", "<END>", "<GREEN>", "after"},
     {"", "<END>", "<GREEN>", "after"},
     {2, 0, 0, 0}},
    {"an empty section", {"<END>"}, {"<END>"}, {0}},
};

TEST(ContentColourTags, TableOfSmallSections) {
    for (const tag_case& c : tag_cases) {
        set_section(4, c.lines);
        ASSERT_EQ(section_lines(4).size(), c.lines.size() + 1) << c.name;
        for (size_t i = 0; i < c.texts_after.size(); ++i) {
            const int32_t line = static_cast<int32_t>(i) + 1;
            EXPECT_EQ(text_of(4, line), c.texts_after[i]) << c.name << ", line " << line;
            EXPECT_EQ(colour_of(4, line), c.colours[i]) << c.name << ", line " << line;
        }
        EXPECT_EQ(colour_of(4, 0), 0) << c.name;
    }
}

// The pass reads the lines as compiled, so running it again changes nothing.
TEST(ContentColourTags, EverySectionStartsWhiteAndThePassMayRunAgain) {
    set_section(1, {"<CYAN>", "a", "<END>"});
    set_section(2, {"b", "<PURPLE>", "<END>"});
    set_section(3, {"c", "<END>"});
    for (int32_t run = 0; run < 2; ++run) {
        apply_colour_tags();
        EXPECT_EQ(colour_of(1, 2), 8);
        EXPECT_EQ(colour_of(2, 1), 1);
        EXPECT_EQ(colour_of(2, 2), 7);
        EXPECT_EQ(text_of(2, 2), "");
        EXPECT_EQ(colour_of(3, 1), 1);
    }
}

// A section that never ends is scanned to its last line, line 5000 at most: nothing past the
// line limit is kept.
TEST(ContentColourTags, MissingEndStopsAtTheLastLine) {
    std::vector<std::string> lines(section_line_limit + 3, " x");
    lines[0] = "<RED>";
    lines[section_line_limit - 1] = "<BLUE>";
    set_section(5, lines);
    ASSERT_EQ(section_lines(5).size(), static_cast<size_t>(section_line_limit) + 1);
    EXPECT_EQ(colour_of(5, section_line_limit - 1), 2);
    EXPECT_EQ(colour_of(5, section_line_limit), 4);
    EXPECT_EQ(text_of(5, section_line_limit), "");
}

// The compiled store: every section from an empty line 0 to its one "<END>", the lines between
// in a colour, line 0 and the end in none, and nothing kept past the end.
TEST(ContentBuild, EverySectionRunsFromAnEmptyLineZeroToItsEnd) {
    assign_section_names();
    build_content();
    EXPECT_TRUE(section_names[0].empty());
    EXPECT_TRUE(section_lines(0).empty());
    for (int32_t s = 1; s <= section_count; ++s) {
        const std::span<const std::string_view> lines = section_lines(s);
        ASSERT_GE(lines.size(), 2u) << s;
        EXPECT_TRUE(lines[0].empty()) << s;
        EXPECT_EQ(colour_of(s, 0), 0) << s;
        EXPECT_EQ(lines.back(), "<END>") << s;
        EXPECT_EQ(colour_of(s, static_cast<int32_t>(lines.size()) - 1), 0) << s;
        for (size_t line = 1; line + 1 < lines.size(); ++line) {
            EXPECT_NE(lines[line], "<END>") << s << ":" << line;
            EXPECT_GE(colour_of(s, static_cast<int32_t>(line)), 1) << s << ":" << line;
            EXPECT_LE(colour_of(s, static_cast<int32_t>(line)), 8) << s << ":" << line;
        }
    }
}

}  // namespace
