// SPDX-License-Identifier: GPL-2.0-or-later
// The real issue as compiled into the program, checked against the rules any issue follows:
// the sections' names, ends and tags, line widths and characters, the ticker message, and
// tables that agree with each other and with the scoring rules. Nothing here knows this issue's
// lengths, headings, groups or figures; the sources' @lines and the desk hold those, and the
// pages' forms (how the chart and overview pages open, the group blocks in the chart's order)
// are the compiler's to refuse, so the build and the preview refuse them too.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/content_data.h"
#include "reader/content.h"
#include "tools/common/diagnostics.h"
#include "tools/issue/catalogue.h"

namespace {

std::vector<std::string> raw_section(int32_t s) {
    std::vector<std::string> lines;
    for (int32_t line = 0; line <= compiled_line_counts[s]; ++line) {
        const int32_t i = compiled_section_starts[s] + line;
        lines.emplace_back(compiled_text + compiled_line_starts[i],
                           compiled_line_starts[i + 1] - compiled_line_starts[i]);
    }
    return lines;
}

// The menu names the reader shows are the catalogue's, section by section.
TEST(ContentIssue, SectionsHaveTheirNamesEndsAndTags) {
    forget_diagnostics();
    const issue_catalogue catalogue = read_catalogue(std::string(VELLORIX_ASSETS_DIR) + "/contents.txt");
    ASSERT_TRUE(recorded_faults().empty());
    ASSERT_EQ(catalogue.sections.size(), static_cast<size_t>(section_count) + 1);
    assign_section_names();
    build_content();
    for (int32_t s = 1; s <= section_count; ++s) {
        EXPECT_EQ(section_names[s], catalogue.sections[static_cast<size_t>(s)].menu_name) << "section " << s;
        const int32_t end = compiled_line_counts[s];
        ASSERT_GT(end, 1) << "section " << s;
        ASSERT_LT(end, section_line_count) << "section " << s;
        const std::span<const std::string_view> lines = section_lines(s);
        EXPECT_EQ(lines[static_cast<size_t>(end)], "<END>") << "section " << s;
        // Whatever headings a page uses, a line that looks like a heading tag is one of the thirteen.
        for (int32_t line = 1; line < end; ++line) {
            const std::string text(lines[static_cast<size_t>(line)]);
            EXPECT_NE(text, "<END>") << s << ":" << line;
            if (std::regex_match(text, std::regex("<H[0-9]+>"))) {
                EXPECT_TRUE(std::regex_match(text, std::regex("<H([1-9]|1[0-3])>"))) << s << ":" << line;
            }
        }
    }
}

// Lines fit the page's 82 columns at most and hold only characters the page draws. (Whether an
// issue has a cut line, a code-4 symbol or bracketed text is its own affair; the renderer's and the
// font's tests show those cases on fixtures.)
TEST(ContentIssue, LinesFitAndHoldOnlyDrawableCharacters) {
    for (int32_t s = 1; s <= section_count; ++s) {
        for (const std::string& line : raw_section(s)) {
            EXPECT_LE(line.size(), 82u) << s << ": " << line;
            for (const char c : line) EXPECT_TRUE(static_cast<uint8_t>(c) >= 32 || c == '\x04') << s << ": " << line;
        }
    }
}

TEST(ContentIssue, ProseIsJustifiedToSeventyNineColumns) {
    // A full prose line (one leading space, words, gaps widened) is exactly 79 wide; the last
    // line of a paragraph is shorter. Nothing written as prose runs past 79.
    int32_t full = 0;
    for (const int32_t s : {1, 3, 4, 5, 7, 8, 10, 11, 12, 13}) {
        for (const std::string& line : raw_section(s)) {
            if (line.size() > 1 && line[0] == ' ' && line[1] != ' ' && line.find("  ") != std::string::npos) {
                EXPECT_EQ(line.size(), 79u) << s << ": " << line;
                ++full;
            }
        }
    }
    EXPECT_GT(full, 0);
}

TEST(ContentIssue, TickerMessageIsPrintableWithKnownColourCodes) {
    const std::string message(ticker_message, static_cast<size_t>(ticker_message_length));
    ASSERT_FALSE(message.empty());
    for (const char c : message) EXPECT_TRUE(c >= 32 && c <= 126) << int(c);
    for (size_t i = 0; i + 2 < message.size(); ++i) {
        if (message[i] == '{' || message[i + 2] == '}') {
            EXPECT_TRUE(message[i] == '{' && message[i + 2] == '}') << "stray brace at " << i;
            EXPECT_NE(std::string("WRGBDYPC").find(message[i + 1]), std::string::npos) << "code at " << i;
            i += 2;
        }
    }
}

// One ranking table in order: group name, points, releases. Positions run 1..N; rule 42 orders
// the rows by points, then fewer releases, then name.
struct ranking_row {
    std::string group;
    int32_t points, releases;
};

std::vector<ranking_row> read_ranking(int32_t s) {
    const std::regex row(R"( *([0-9]+)\.  (.+?) \.+ +([0-9]+) +([0-9]+) +(new|=|[+-][0-9]+))");
    std::vector<ranking_row> table;
    std::set<std::string> seen;
    for (const std::string& line : raw_section(s)) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        const ranking_row r{m[2], std::stoi(m[3]), std::stoi(m[4])};
        EXPECT_EQ(std::stoi(m[1]), static_cast<int32_t>(table.size()) + 1) << line;
        EXPECT_TRUE(seen.insert(r.group).second) << line;
        EXPECT_GT(r.points, 0) << line;
        if (!table.empty()) {
            const ranking_row& p = table.back();
            EXPECT_TRUE(p.points > r.points || (p.points == r.points && p.releases < r.releases) ||
                        (p.points == r.points && p.releases == r.releases && p.group < r.group))
                << "rule 42: " << p.group << " before " << r.group;
        }
        table.push_back(r);
    }
    return table;
}

std::map<std::string, ranking_row> by_group(const std::vector<ranking_row>& table) {
    std::map<std::string, ranking_row> out;
    for (const ranking_row& r : table) out.emplace(r.group, r);
    return out;
}

// A row of a group's release table in section 5, read back into what the rules score.
struct release_row {
    std::string group, game;
    int32_t day = 0, points = 0;
    enum { finished, preview, fix } kind = finished;
    bool first = false, trainer = false, docs = false, saver = false;
};

// Reads the title the way the tables write it (rules 6-11): "GAME", "GAME +6DH", "GAME Preview",
// "GAME Fix", and checks the points it shows against the scoring rules.
release_row read_release(const std::string& group, int32_t day, const std::string& title, int32_t points) {
    release_row r;
    r.group = group, r.day = day, r.points = points, r.game = title;
    std::smatch m;
    const auto ends_with = [&](const std::string& tail) {
        return title.size() > tail.size() && title.compare(title.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends_with(" Preview")) {
        r.kind = release_row::preview, r.game = title.substr(0, title.size() - 8);
        EXPECT_EQ(points, 12) << group << ": " << title << " (rule 8)";
    } else if (ends_with(" Fix")) {
        r.kind = release_row::fix, r.game = title.substr(0, title.size() - 4);
        EXPECT_EQ(points, 6) << group << ": " << title << " (rule 9)";
    } else {
        int32_t options = 0, extras = 0;
        if (std::regex_match(title, m, std::regex(R"((.+) \+([1-9]?)(D?)(H?))")) &&
            m[2].length() + m[3].length() + m[4].length() > 0) {
            r.game = m[1];
            r.trainer = m[2].length() > 0, r.docs = m[3].length() > 0, r.saver = m[4].length() > 0;
            options = m[2].length() ? std::stoi(m[2]) : 0;
            extras = (m[3].length() ? 4 : 0) + (m[4].length() ? 3 : 0);
        }
        // A trainer with a broken option scores nothing (rule 10), though the title shows it.
        const int32_t base = points - extras - 2 * options, broken_base = points - extras;
        r.first = base == 30 || (options > 0 && broken_base == 30);
        EXPECT_TRUE(base == 30 || base == 10 || (options > 0 && (broken_base == 30 || broken_base == 10)))
            << group << ": " << title << " " << points << " (rules 6, 7, 10, 11)";
    }
    return r;
}

std::vector<release_row> read_release_tables(std::vector<std::string>* groups_in_order) {
    const std::regex release(R"(   ([0-9]{2})\.([0-9]{2})\.([0-9]{2})   (.+?) \.+ +([0-9]+))");
    const std::regex total(R"(   (.+) in [A-Z][a-z]+: ([0-9]+) releases? \.+ ([0-9]+) points)");
    const std::regex figures(
        R"(   Firsts ([0-9]+), later ([0-9]+), previews ([0-9]+), fixes ([0-9]+); trainers ([0-9]+), docs ([0-9]+), savers ([0-9]+))");
    size_t block_start = 0;  // the first of the releases of the block last totalled
    size_t figure_lines = 0;
    std::vector<std::array<std::string, 3>> rows;  // day, title, points of the block being read
    std::vector<release_row> out;
    for (const std::string& line : raw_section(5)) {
        std::smatch m;
        if (std::regex_match(line, m, release)) {
            EXPECT_EQ(std::stoi(m[2]), issue_month) << line;
            EXPECT_EQ(2000 + std::stoi(m[3]), issue_year) << line;
            rows.push_back({m[1], m[4], m[5]});
        } else if (std::regex_match(line, m, figures)) {
            // The block's figures line counts what its table shows.
            int32_t counts[7] = {};
            for (size_t i = block_start; i < out.size(); ++i) {
                const release_row& r = out[i];
                counts[0] += r.first;
                counts[1] += r.kind == release_row::finished && !r.first;
                counts[2] += r.kind == release_row::preview;
                counts[3] += r.kind == release_row::fix;
                counts[4] += r.trainer, counts[5] += r.docs, counts[6] += r.saver;
            }
            for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(std::stoi(m[k + 1]), counts[k]) << line;
            ++figure_lines;
        } else if (std::regex_match(line, m, total)) {
            groups_in_order->push_back(m[1]);
            block_start = out.size();
            int32_t sum = 0, previous_day = 0;
            for (const auto& [day, title, points] : rows) {
                out.push_back(read_release(m[1], std::stoi(day), title, std::stoi(points)));
                EXPECT_GE(out.back().day, previous_day) << m[1] << ": " << title << " out of date order";
                previous_day = out.back().day;
                sum += out.back().points;
            }
            EXPECT_EQ(std::stoi(m[2]), static_cast<int32_t>(rows.size())) << m[1];
            EXPECT_EQ(std::stoi(m[3]), sum) << m[1];
            rows.clear();
        }
    }
    EXPECT_TRUE(rows.empty()) << "release rows after the last total line";
    EXPECT_EQ(figure_lines, groups_in_order->size()) << "a block without its figures line";
    return out;
}

TEST(ContentIssue, FiguresAgreeAcrossTheTables) {
    const auto month = read_ranking(2);
    const auto year = by_group(read_ranking(6));
    const auto alltime = by_group(read_ranking(9));
    ASSERT_FALSE(month.empty());
    // Section 5 has one block per group of the monthly chart, in the chart's order, and each
    // block's releases add up to its total line and to its row in the monthly chart.
    std::vector<std::string> blocks;
    const std::vector<release_row> releases = read_release_tables(&blocks);
    ASSERT_EQ(blocks.size(), month.size());
    for (size_t i = 0; i < month.size(); ++i) {
        EXPECT_EQ(blocks[i], month[i].group) << "block " << i + 1;
        int32_t points = 0, count = 0;
        for (const release_row& r : releases) {
            if (r.group == month[i].group) points += r.points, ++count;
        }
        EXPECT_EQ(points, month[i].points) << month[i].group;
        EXPECT_EQ(count, month[i].releases) << month[i].group;
    }
    // The year holds the month, all time holds the year.
    for (const ranking_row& r : month) {
        ASSERT_EQ(year.count(r.group), 1u) << r.group;
        EXPECT_GE(year.at(r.group).points, r.points) << r.group;
        EXPECT_GE(year.at(r.group).releases, r.releases) << r.group;
    }
    for (const auto& [group, r] : year) {
        ASSERT_EQ(alltime.count(group), 1u) << group;
        EXPECT_GE(alltime.at(group).points, r.points) << group;
        EXPECT_GE(alltime.at(group).releases, r.releases) << group;
    }
}

TEST(ContentIssue, FirstReleasesPreviewsAndFixesKeepTheirOrder) {
    std::vector<std::string> blocks;
    const std::vector<release_row> releases = read_release_tables(&blocks);
    std::map<std::string, int32_t> first_day;  // the day of each game's first release this month
    for (const release_row& r : releases) {
        if (!r.first) continue;
        // Two firsts of one game only in the same minute (rule 39), so on the same day.
        const auto [it, fresh] = first_day.emplace(r.game, r.day);
        EXPECT_TRUE(fresh || it->second == r.day) << r.game << ": two first releases";
    }
    std::map<std::pair<std::string, std::string>, int32_t> previews, fixes;
    for (const release_row& r : releases) {
        const auto first = first_day.find(r.game);
        const std::string what = r.group + ": " + r.game;
        const std::pair<std::string, std::string> key(r.group, r.game);
        if (r.kind == release_row::finished && !r.first && first != first_day.end()) {
            EXPECT_GE(r.day, first->second) << what << ": a later release before the first (rule 6)";
        }
        if (r.kind == release_row::preview) {
            EXPECT_EQ(++previews[key], 1) << what << ": a second preview (rule 23)";
            if (first != first_day.end()) {
                EXPECT_LE(r.day, first->second) << what << ": a preview after the game";
            }
        }
        if (r.kind == release_row::fix) {
            EXPECT_LE(++fixes[key], 2) << what << ": a third fix (rule 26)";
            bool own = false;
            for (const release_row& q : releases) {
                own = own ||
                      (q.group == r.group && q.game == r.game && q.kind == release_row::finished && q.day <= r.day);
            }
            EXPECT_TRUE(own) << what << ": a fix of no release of the group's own (rule 9)";
        }
    }
}

TEST(ContentIssue, AnchorsAreDistinctNamesTheEditionsCanUse) {
    std::set<std::string> anchors;
    for (int32_t s = 1; s <= section_count; ++s) {
        EXPECT_TRUE(std::regex_match(std::string(compiled_anchors[s]), std::regex("[a-z0-9-]+"))) << s;
        anchors.insert(compiled_anchors[s]);
    }
    EXPECT_EQ(anchors.size(), static_cast<size_t>(section_count));
    EXPECT_STREQ(compiled_anchors[1], "editorial");
}

}  // namespace
