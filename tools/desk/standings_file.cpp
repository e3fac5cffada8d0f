// SPDX-License-Identifier: GPL-2.0-or-later
// Reading standings.txt: one line per group, `earlier:` lines, and the checks that the previous
// issue's places are whole charts.
#include "tools/desk/standings_file.h"

#include <map>

#include "tools/common/diagnostics.h"
#include "tools/issue/source_check.h"

static const char* const standing_form =
    "write a group's standing as `GROUP | YEAR_POINTS YEAR_RELEASES | ALLTIME_POINTS ALLTIME_RELEASES | "
    "MONTHLY YEARLY ALLTIME`";

// Why a group name cannot serve, or "" when it can.
static std::string refuse_group_name(const std::string& name) {
    if (name.empty()) return "no group name before the first |";
    const int32_t length = character_count(name);
    if (length > longest_group_name)
        return "the group name " + quoted(name) + " has " + std::to_string(length) + " characters; at most " +
               std::to_string(longest_group_name) + " fit the charts";
    if (name.find(" + ") != std::string::npos)
        return "a group name cannot hold ' + ', which joins the groups of a release";
    if (name.find_first_of("{}") != std::string::npos) return "a group name cannot hold { or }, which mark figures";
    return "";
}

// "N M": two counts; false when the column has another shape.
static bool read_pair(const std::string& column, int32_t& first, int32_t& second) {
    const std::vector<std::string> words = split_columns(column, ' ');
    std::vector<std::string> filled;
    for (const std::string& w : words)
        if (!w.empty()) filled.push_back(w);
    return filled.size() == 2 && read_count(filled[0], first) && read_count(filled[1], second);
}

// "M Y A": three places, each a count from 1 or `-` (0).
static bool read_places(const std::string& column, int32_t places[3]) {
    std::vector<std::string> filled;
    for (const std::string& w : split_columns(column, ' '))
        if (!w.empty()) filled.push_back(w);
    if (filled.size() != 3) return false;
    for (int32_t i = 0; i < 3; ++i) {
        places[i] = 0;
        if (filled[i] != "-" && (!read_count(filled[i], places[i]) || places[i] == 0)) return false;
    }
    return true;
}

// A group was in the previous issue's chart exactly when it had points for it.
static void check_place(const std::string& path, const group_standing& g, const std::string& chart, int32_t place,
                        int32_t points, const std::string& points_name) {
    if (place != 0 && points == 0)
        report_fault(path, g.line,
                     quoted(g.name) + " has " + (chart == "yearly" ? "a " : "an ") + chart + " place but no " +
                         points_name + "; write - for it");
    if (place == 0 && points > 0)
        report_fault(
            path, g.line,
            quoted(g.name) + " has " + points_name + ", so it was in the previous " + chart + " chart; give its place");
}

static void check_figures(const std::string& path, const group_standing& g, int32_t month) {
    const int32_t line = g.line;
    if (month == 1 && (g.year_points != 0 || g.year_releases != 0))
        report_fault(path, line, "a January issue starts the year: the year column of " + quoted(g.name) + " is 0 0");
    if ((g.year_points == 0) != (g.year_releases == 0) || (g.alltime_points == 0) != (g.alltime_releases == 0))
        report_fault(path, line,
                     "points and releases go together: a group with releases has points, and one with "
                     "points has releases");
    if (g.alltime_points < g.year_points || g.alltime_releases < g.year_releases)
        report_fault(path, line, "the all-time figures are fewer than the year's; all time includes this year");
    check_place(path, g, "yearly", g.yearly_place, g.year_points, "points this year");
    check_place(path, g, "all-time", g.alltime_place, g.alltime_points, "all-time points");
}

// The places of one chart run 1..N: no place twice, none left out.
static void check_places(const std::string& path, const standings_table& table, const char* chart,
                         int32_t group_standing::*place) {
    std::map<int32_t, int32_t> line_of;  // place -> its first line
    int32_t highest = 0, highest_line = 0;
    for (const group_standing& g : table.groups) {
        const int32_t p = g.*place;
        if (p == 0) continue;
        if (line_of.count(p) != 0) {
            report_fault(path, g.line,
                         std::string(chart) + " place " + std::to_string(p) + " is given twice, here and at line " +
                             std::to_string(line_of[p]));
            continue;
        }
        line_of[p] = g.line;
        if (p > highest) highest = p, highest_line = g.line;
    }
    for (int32_t p = 1; p < highest; ++p) {
        if (line_of.count(p) == 0)
            report_fault(path, highest_line,
                         std::string("the ") + chart + " places run 1.." + std::to_string(highest) +
                             " without gaps, but no group has place " + std::to_string(p));
    }
}

static void read_standing(const std::string& path, const desk_entry& entry, standings_table& table,
                          std::map<std::string, int32_t>& seen) {
    const std::vector<std::string> columns = split_columns(entry.text);
    if (columns.size() != 4) refuse_line(path, entry.line, standing_form);
    group_standing g;
    g.line = entry.line;
    g.name = columns[0];
    const std::string refusal = refuse_group_name(g.name);
    if (!refusal.empty()) refuse_line(path, entry.line, refusal);
    if (seen.count(g.name) != 0)
        refuse_line(path, entry.line, quoted(g.name) + " has a line already, line " + std::to_string(seen[g.name]));
    if (!read_pair(columns[1], g.year_points, g.year_releases))
        refuse_line(
            path, entry.line,
            "the year column holds points and releases before this month, as `412 18`, not " + quoted(columns[1]));
    if (!read_pair(columns[2], g.alltime_points, g.alltime_releases))
        refuse_line(path, entry.line,
                    "the all-time column holds points and releases before this month, as `1630 71`, "
                    "not " +
                        quoted(columns[2]));
    int32_t places[3];
    if (!read_places(columns[3], places))
        refuse_line(path, entry.line,
                    "the places column holds the previous issue's monthly, yearly and all-time "
                    "places, a number from 1 or - each, as `3 5 -`, not " +
                        quoted(columns[3]));
    g.monthly_place = places[0], g.yearly_place = places[1], g.alltime_place = places[2];
    seen[g.name] = g.line;
    table.groups.push_back(g);
}

standings_table read_standings(desk_file& file, int32_t month) {
    standings_table table;
    std::map<std::string, int32_t> seen, earlier_seen;
    for (const desk_entry& entry : desk_entries(file)) {
        read_or_skip([&] {
            if (entry.text.rfind("earlier:", 0) == 0) {
                const std::string game = without_blanks(entry.text.substr(8));
                if (game.empty()) refuse_line(file.path, entry.line, "write `earlier: GAME`, naming the game");
                if (earlier_seen.count(game) != 0)
                    refuse_line(file.path, entry.line,
                                quoted(game) + " is listed already, line " + std::to_string(earlier_seen[game]));
                earlier_seen[game] = entry.line;
                table.earlier_games.push_back(game);
                return;
            }
            read_standing(file.path, entry, table, seen);
        });
    }
    for (const group_standing& g : table.groups) check_figures(file.path, g, month);
    check_places(file.path, table, "monthly", &group_standing::monthly_place);
    check_places(file.path, table, "yearly", &group_standing::yearly_place);
    check_places(file.path, table, "all-time", &group_standing::alltime_place);
    return table;
}

const group_standing* find_standing(const standings_table& table, const std::string& name) {
    for (const group_standing& g : table.groups)
        if (g.name == name) return &g;
    return nullptr;
}

std::vector<std::string> standing_names(const standings_table& table) {
    std::vector<std::string> names;
    for (const group_standing& g : table.groups) names.push_back(g.name);
    return names;
}
