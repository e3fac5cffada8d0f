// SPDX-License-Identifier: GPL-2.0-or-later
// Laying out a group's block: dot leaders to fixed widths, as today's section 5 prints them.
#include "tools/desk/group_block.h"

#include <algorithm>
#include <cstdio>

#include "tools/desk/desk_month.h"
#include "tools/issue/issue_file.h"
#include "tools/issue/source_check.h"

// Turns one group's month into the UTF-8 lines of its stats block. group_block_lines takes the
// counts from tally_group and lays them out from top to bottom: release table, summary, members
// and board, figures. Colour tags go out as lines of their own between these parts. Release rows
// (3 + 8 + 3 + 59), the summary (3 + 70) and the rules (3 + 70) end in the same column, 73, so a
// change to one width needs the others changed too.
constexpr int32_t release_leader = 59;  // the title, its dots and the points, after the date
constexpr int32_t summary_leader = 70;

static std::string rule_line() {
    std::string line = "   ";
    for (int32_t i = 0; i < 70; ++i) line += "\u2500";
    return line;
}

// left, a dot leader and right in `width` columns; two dots at the least.
static std::string leader(const std::string& left, const std::string& right, int32_t width) {
    // In 59 columns a 20-character title with 4 characters of points gets 59 - 20 - 4 - 2 = 33
    // dots, the 2 being the blanks around them. A title over 51 characters keeps two dots and runs
    // past the width.
    const int32_t dots = std::max(width - character_count(left) - character_count(right) - 2, 2);
    return left + " " + std::string(static_cast<size_t>(dots), '.') + " " + right;
}

std::string members_line(const std::string& members, const std::string& board) {
    return "   Members: " + members + "  \u00b7  Home board: " + board;
}

static std::string plural(int32_t n, const std::string& one, const std::string& more) {
    return std::to_string(n) + " " + (n == 1 ? one : more);
}

std::vector<std::string> group_block_lines(const desk_month& desk, const std::string& group) {
    const group_month m = tally_group(desk.releases, group);
    std::vector<std::string> lines = {"<WHITE>", "   Date       Release" + std::string(46, ' ') + "Points",
                                      rule_line()};
    for (const logged_release* r : m.releases) {
        char points[8];
        // Points take four columns, so the dots of every row stop at the same place for 7 points
        // as for 70.
        std::snprintf(points, sizeof points, "%4d", static_cast<int>(r->points));
        lines.push_back("   " + upload_text(*r, desk.year, desk.month).substr(0, 8) + "   " +
                        leader(r->title, points, release_leader));
    }
    lines.push_back(rule_line());
    const int32_t releases = static_cast<int32_t>(m.releases.size());
    lines.push_back("<YELLOW>");
    lines.push_back("   " +
                    leader(group + " in " + month_name(desk.month) + ": " + plural(releases, "release", "releases"),
                           plural(m.points, "point", "points"), summary_leader));
    lines.push_back("<GREY>");
    const group_facts* facts = find_facts(desk.groups, group);
    // A group without facts still gets its block, without this line.
    if (facts != nullptr) lines.push_back(members_line(members_text(*facts), facts->board));
    lines.push_back("   Firsts " + std::to_string(m.firsts) + ", later " + std::to_string(m.later) + ", previews " +
                    std::to_string(m.previews) + ", fixes " + std::to_string(m.fixes) + "; trainers " +
                    std::to_string(m.trainers) + ", docs " + std::to_string(m.docs) + ", savers " +
                    std::to_string(m.savers));
    lines.push_back("<WHITE>");
    return lines;
}
