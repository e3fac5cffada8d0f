// The real issue as compiled into the program: section shapes, names, line widths, the edge-case
// lines the renderer relies on, the ticker message, and figures that agree across the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/content_data.h"
#include "reader/content.h"

namespace {

const int32_t expected_lines[14] = {0, 264, 47, 43, 44, 1531, 78, 41, 21, 175, 86, 22, 92, 353};

const char* const expected_names[14] = {"",
                                        "Editorial.",
                                        "Monthly Chart.",
                                        "Monthly Overview.",
                                        "Group Of The Month.",
                                        "Group Release Stats.",
                                        "Yearly Stats.",
                                        "Yearly Overview.",
                                        "Group Of The Year.",
                                        "Alltime Stats.",
                                        "Alltime Overview.",
                                        "Monthly Interview.",
                                        "Interface Help.",
                                        "Rules."};

// The heading tags each section uses, exactly.
const std::set<std::string> expected_headings[14] = {{},       {"<H13>", "<H3>"}, {"<H10>"},        {"<H3>"}, {"<H6>"},
                                                     {"<H6>"}, {"<H12>"},         {"<H4>"},         {"<H6>"}, {"<H11>"},
                                                     {"<H5>"}, {"<H7>"},          {"<H7>", "<H1>"}, {"<H13>"}};

bool is_tag(const std::string& line) {
    return std::regex_match(line, std::regex("<(H[0-9]+|END|WHITE|RED|GREEN|BLUE|GREY|YELLOW|PURPLE|CYAN)>"));
}

std::vector<std::string> raw_section(int32_t s) {
    std::vector<std::string> lines;
    for (int32_t line = 0; line <= compiled_line_counts[s]; ++line) lines.push_back(compiled_sections[s][line]);
    return lines;
}

TEST(ContentIssue, SectionsHaveTheirLengthsNamesAndHeadings) {
    assign_section_names();
    build_content();
    for (int32_t s = 1; s <= section_count; ++s) {
        EXPECT_EQ(section_names[s], expected_names[s]);
        EXPECT_EQ(compiled_line_counts[s], expected_lines[s]) << "section " << s;
        EXPECT_EQ(section_text[s][expected_lines[s]], "<END>") << "section " << s;
        std::set<std::string> headings;
        for (int32_t line = 1; line < expected_lines[s]; ++line) {
            EXPECT_NE(section_text[s][line], "<END>") << s << ":" << line;
            if (std::regex_match(section_text[s][line], std::regex("<H[0-9]+>")))
                headings.insert(section_text[s][line]);
        }
        EXPECT_EQ(headings, expected_headings[s]) << "section " << s;
    }
}

TEST(ContentIssue, ChartAndOverviewPagesOpenAlike) {
    for (const int32_t s : {2, 3, 6, 7, 9, 10}) {
        const std::vector<std::string> lines = raw_section(s);
        const std::string heading = lines[2];
        EXPECT_TRUE(std::regex_match(heading, std::regex("<H[0-9]+>"))) << s;
        EXPECT_EQ(lines[1], "") << s;
        EXPECT_TRUE(is_tag(lines[3]) && lines[3][1] != 'H') << s;
        EXPECT_FALSE(lines[4].empty() || is_tag(lines[4])) << s;
        EXPECT_EQ(lines[5], "") << s;
        EXPECT_EQ(lines[6], heading) << s;
        EXPECT_EQ(lines[7], "<WHITE>") << s;
    }
}

TEST(ContentIssue, LinesFitAndTheRendererEdgeCasesOccur) {
    int32_t long_lines = 0, diamond_lines = 0, bracket_lines_in_5 = 0, bracket_lines_elsewhere = 0;
    for (int32_t s = 1; s <= section_count; ++s) {
        for (const std::string& line : raw_section(s)) {
            EXPECT_LE(line.size(), 82u) << s << ": " << line;
            if (line.size() == 82) ++long_lines;
            if (std::count(line.begin(), line.end(), '\x04') == 2) ++diamond_lines;
            if (!is_tag(line) && line.find('<') != std::string::npos && line.find('>') != std::string::npos) {
                (s == 5 ? bracket_lines_in_5 : bracket_lines_elsewhere) += 1;
            }
            for (const char c : line) EXPECT_TRUE(static_cast<uint8_t>(c) >= 32 || c == '\x04') << s << ": " << line;
        }
    }
    EXPECT_EQ(long_lines, 1);
    EXPECT_EQ(diamond_lines, 1);
    EXPECT_EQ(bracket_lines_in_5, 2);
    EXPECT_EQ(bracket_lines_elsewhere, 0);
}

// The shade, block, box, dot and no-break characters the font must draw all occur in the issue.
TEST(ContentIssue, ThePicturesUseTheGraphicCharacters) {
    std::set<uint8_t> seen;
    for (int32_t s = 1; s <= section_count; ++s) {
        for (const std::string& line : raw_section(s)) {
            for (const char c : line) seen.insert(static_cast<uint8_t>(c));
        }
    }
    for (const uint8_t code : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xBC, 0xC4, 0xCD, 0xFA, 0xFE, 0xFF}) {
        EXPECT_EQ(seen.count(code), 1u) << "code " << int(code);
    }
}

TEST(ContentIssue, ProseIsJustifiedToSeventyNineColumns) {
    // A full prose line (one leading space, words, gaps widened) is exactly 79 wide; the last
    // line of a paragraph is shorter. Nothing written as prose runs past 79.
    int32_t full = 0;
    for (const int32_t s : {1, 3, 4, 7, 8, 10, 12, 13}) {
        for (const std::string& line : raw_section(s)) {
            if (line.size() > 1 && line[0] == ' ' && line[1] != ' ' && line.find("  ") != std::string::npos) {
                EXPECT_EQ(line.size(), 79u) << s << ": " << line;
                ++full;
            }
        }
    }
    EXPECT_GT(full, 80);
}

TEST(ContentIssue, TickerMessageHasItsLengthAndColourCodes) {
    const std::string message(ticker_message, static_cast<size_t>(ticker_message_length));
    EXPECT_EQ(message.size(), 1328u);
    EXPECT_EQ(message.substr(0, 3), "{D}");
    for (const char c : message) EXPECT_TRUE(c >= 32 && c <= 126) << int(c);
    std::string codes;
    for (size_t i = 0; i + 2 < message.size(); ++i) {
        if (message[i] == '{' || message[i + 2] == '}') {
            EXPECT_TRUE(message[i] == '{' && message[i + 2] == '}') << "stray brace at " << i;
            codes += message[i + 1];
            i += 2;
        }
    }
    EXPECT_EQ(codes, "DPWDBW");
    EXPECT_NE(message.rfind("again"), std::string::npos);
}

// One ranking table: group name -> (points, releases), checking positions and order on the way.
std::map<std::string, std::pair<int32_t, int32_t>> read_ranking(int32_t s) {
    const std::regex row(R"( *([0-9]+)\.  (.+?) \.+ +([0-9]+) +([0-9]+) +(new|=|[+-][0-9]+))");
    std::map<std::string, std::pair<int32_t, int32_t>> table;
    int32_t expected_position = 1, previous_points = 1 << 30;
    for (const std::string& line : raw_section(s)) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        const int32_t points = std::stoi(m[3]);
        EXPECT_EQ(std::stoi(m[1]), expected_position++) << line;
        EXPECT_LE(points, previous_points) << line;
        previous_points = points;
        EXPECT_TRUE(table.emplace(m[2], std::make_pair(points, std::stoi(m[4]))).second) << line;
    }
    return table;
}

TEST(ContentIssue, FiguresAgreeAcrossTheTables) {
    const auto month = read_ranking(2);
    const auto year = read_ranking(6);
    const auto alltime = read_ranking(9);
    EXPECT_EQ(month.size(), 35u);
    EXPECT_EQ(year.size(), 66u);
    EXPECT_EQ(alltime.size(), 163u);
    // Section 5: each group's releases add up to its total line and to its monthly chart row.
    const std::regex release(R"(   [0-9]{2}\.09\.08   .+ \.+ +([0-9]+))");
    const std::regex total(R"(   (.+) in September: ([0-9]+) releases \.+ ([0-9]+) points)");
    int32_t sum = 0, count = 0, blocks = 0;
    for (const std::string& line : raw_section(5)) {
        std::smatch m;
        if (std::regex_match(line, m, release)) {
            sum += std::stoi(m[1]);
            ++count;
        } else if (std::regex_match(line, m, total)) {
            ++blocks;
            EXPECT_EQ(std::stoi(m[3]), sum) << m[1];
            EXPECT_EQ(std::stoi(m[2]), count) << m[1];
            ASSERT_EQ(month.count(m[1]), 1u) << m[1];
            EXPECT_EQ(month.at(m[1]), std::make_pair(sum, count)) << m[1];
            sum = count = 0;
        }
    }
    EXPECT_EQ(blocks, 35);
    for (const auto& [group, figures] : month) {
        ASSERT_EQ(year.count(group), 1u) << group;
        EXPECT_GE(year.at(group).first, figures.first) << group;
        EXPECT_GE(year.at(group).second, figures.second) << group;
    }
    for (const auto& [group, figures] : year) {
        ASSERT_EQ(alltime.count(group), 1u) << group;
        EXPECT_GE(alltime.at(group).first, figures.first) << group;
        EXPECT_GE(alltime.at(group).second, figures.second) << group;
    }
}

TEST(ContentIssue, SlugsNameTheSourceFiles) {
    std::set<std::string> slugs;
    for (int32_t s = 1; s <= section_count; ++s) {
        EXPECT_TRUE(std::regex_match(std::string(section_slugs[s]), std::regex("[a-z0-9-]+"))) << s;
        slugs.insert(section_slugs[s]);
    }
    EXPECT_EQ(slugs.size(), 13u);
    EXPECT_STREQ(section_slugs[1], "editorial");
}

}  // namespace
