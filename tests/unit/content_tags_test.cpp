// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-tag pass over small hand-made sections, and the shape build_content leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/content.h"

namespace {

// Puts lines 1.. of section s in place, as build_content would.
void set_section(int32_t s, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) section_text[s][i + 1] = lines[i];
}

// Every other section gets a bare "<END>" so the pass finds an end everywhere.
void end_all_sections() {
    for (int32_t s = 1; s <= section_count; ++s) {
        if (section_text[s][1].empty()) section_text[s][1] = "<END>";
    }
}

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
        for (int32_t line = 0; line < section_line_count; ++line) {
            section_text[4][line].clear();
            line_colour[4][line] = 0;
        }
        set_section(4, c.lines);
        end_all_sections();
        apply_colour_tags();
        for (size_t i = 0; i < c.texts_after.size(); ++i) {
            const int32_t line = static_cast<int32_t>(i) + 1;
            EXPECT_EQ(section_text[4][line], c.texts_after[i]) << c.name << ", line " << line;
            EXPECT_EQ(line_colour[4][line], c.colours[i]) << c.name << ", line " << line;
        }
        EXPECT_EQ(line_colour[4][0], 0) << c.name;
    }
}

TEST(ContentColourTags, EverySectionStartsWhite) {
    set_section(1, {"<CYAN>", "a", "<END>"});
    set_section(2, {"b", "<PURPLE>", "<END>"});
    set_section(3, {"c", "<END>"});
    end_all_sections();
    apply_colour_tags();
    EXPECT_EQ(line_colour[1][2], 8);
    EXPECT_EQ(line_colour[2][1], 1);
    EXPECT_EQ(line_colour[2][2], 7);
    EXPECT_EQ(line_colour[3][1], 1);
}

// A section that never ends is scanned to line 5000 and no further.
TEST(ContentColourTags, MissingEndStopsAtTheLastLine) {
    end_all_sections();
    section_text[5][1] = "<RED>";
    section_text[5][5000] = "<BLUE>";
    apply_colour_tags();
    EXPECT_EQ(line_colour[5][4999], 2);
    EXPECT_EQ(line_colour[5][5000], 4);
    EXPECT_EQ(section_text[5][5000], "");
}

TEST(ContentBuild, LineZeroAndLinesAfterEndStayEmpty) {
    assign_section_names();
    build_content();
    EXPECT_TRUE(section_names[0].empty());
    for (int32_t line = 0; line < section_line_count; ++line) {
        EXPECT_TRUE(section_text[0][line].empty());
        EXPECT_EQ(line_colour[0][line], 0);
    }
    for (int32_t s = 1; s <= section_count; ++s) {
        EXPECT_TRUE(section_text[s][0].empty()) << s;
        EXPECT_EQ(line_colour[s][0], 0) << s;
        int32_t end = 1;
        while (end < section_line_count && section_text[s][end] != "<END>") ++end;
        ASSERT_LT(end, section_line_count) << "section " << s << " has no <END>";
        for (int32_t line = 1; line < end; ++line) {
            EXPECT_GE(line_colour[s][line], 1) << s << ":" << line;
            EXPECT_LE(line_colour[s][line], 8) << s << ":" << line;
        }
        for (int32_t line = end; line < section_line_count; ++line) {
            EXPECT_EQ(line_colour[s][line], 0) << s << ":" << line;
            if (line > end) {
                EXPECT_TRUE(section_text[s][line].empty()) << s << ":" << line;
            }
        }
    }
}

}  // namespace
