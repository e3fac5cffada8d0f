// SPDX-License-Identifier: GPL-2.0-or-later
// Reading standings.txt: one line per group, `earlier:` lines, and the checks that the previous
// issue's places are whole charts.
#include "tools/desk/standings_file.h"

#include <algorithm>
#include <map>

#include "tools/common/diagnostics.h"
#include "tools/common/nearest_name.h"
#include "tools/desk/charts.h"
#include "tools/issue/source_check.h"

// Reads the standings left by the previous issue and cross-checks them. Reading goes entry by
// entry, and a refused entry is dropped while the rest carry on. When all entries are in, each
// group's figures are checked, then each chart's places as a whole, and last the ranking. Each
// stage leans on the one before: the ranking is compared only when the figures raised no fault and
// the chart's places are whole, so that one mistake doesn't bring a string of follow-up faults.
// Lookups by name and the message for unknown groups serve callers that hold the finished table.
static const char* const standing_form =
    "write a group's standing as `GROUP | YEAR_POINTS YEAR_RELEASES | ALLTIME_POINTS ALLTIME_RELEASES | "
    "MONTHLY YEARLY ALLTIME`";

// Why a group name cannot serve, or "" when it can.
static std::string refuse_group_name(const std::string& name) {
    // The empty name is caught first, so the later messages have a name to quote.
    if (name.empty()) return "no group name before the first |";
    const int32_t length = character_count(name);
    if (length > longest_group_name)
        return "the group name " + quoted(name) + " has " + std::to_string(length) + " characters; at most " +
               std::to_string(longest_group_name) + " fit the charts";
    // Only a plus with a blank on both sides is refused; a name such as A+B passes, since it can't
    // be mistaken for two joined groups.
    if (name.find(" + ") != std::string::npos)
        return "a group name cannot hold ' + ', which joins the groups of a release";
    if (name.find_first_of("{}") != std::string::npos) return "a group name cannot hold { or }, which mark figures";
    return "";
}

// "N M": two counts; false when the column has another shape.
static bool read_pair(const std::string& column, int32_t& first, int32_t& second) {
    const std::vector<std::string> words = split_columns(column, ' ');
    // Empty pieces are dropped so that several blanks between the numbers read as one. `first` may
    // already be written when this returns false, so the caller must discard both values.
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
        // Set first, so that a `-`, which skips read_count, leaves 0 behind.
        places[i] = 0;
        if (filled[i] != "-" && (!read_count(filled[i], places[i]) || places[i] == 0)) return false;
    }
    return true;
}

// A group was in the previous issue's chart exactly when it had points for it.
static void check_place(const std::string& path, const group_standing& g, const std::string& chart, int32_t place,
                        int32_t points, const std::string& points_name) {
    // The two tests exclude each other, so a group gets at most one fault per chart here. The
    // monthly chart is not checked this way, as the file carries no monthly points.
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
    // With the year column at 0 0 in January, check_place below also demands `-` for every yearly
    // place in that issue.
    if (month == 1 && (g.year_points != 0 || g.year_releases != 0))
        report_fault(path, line, "a January issue starts the year: the year column of " + quoted(g.name) + " is 0 0");
    // Each comparison is true when exactly one of the two figures is zero: 12 points with 0
    // releases is a fault, 0 with 0 is not.
    if ((g.year_points == 0) != (g.year_releases == 0) || (g.alltime_points == 0) != (g.alltime_releases == 0))
        report_fault(path, line,
                     "points and releases go together: a group with releases has points, and one with "
                     "points has releases");
    if (g.alltime_points < g.year_points || g.alltime_releases < g.year_releases)
        report_fault(path, line, "the all-time figures are fewer than the year's; all time includes this year");
    check_place(path, g, "yearly", g.yearly_place, g.year_points, "points this year");
    check_place(path, g, "all-time", g.alltime_place, g.alltime_points, "all-time points");
}

static std::string places_text(const std::vector<int32_t>& places) {
    constexpr size_t listed = 5;  // a longer list only hides the first places to look at
    std::string text;
    // Places 2, 4 and 7 give "2, 4 and 7". With seven places 1 to 7 the loop stops after five, no
    // element is the last one, and the result is "1, 2, 3, 4, 5 and 2 more".
    for (size_t i = 0; i < places.size() && i < listed; ++i)
        text += (i == 0 ? "" : i + 1 == places.size() ? " and " : ", ") + std::to_string(places[i]);
    if (places.size() > listed) text += " and " + std::to_string(places.size() - listed) + " more";
    return text;
}

// The places of one chart run 1..N, one for each of the N groups placed in it. Each cause is one
// fault, however many places it moves: a place given twice, or places missing (a group's line
// deleted, a place mistyped), named with the place that lies beyond the end.
static bool check_places(const std::string& path, const standings_table& table, const char* chart,
                         int32_t group_standing::*place) {
    // Maps each place to the group that holds it. The ordering by place is what lets upper_bound
    // find the places past the end further down.
    std::map<int32_t, const group_standing*> holder;
    int32_t placed = 0;
    bool repeated = false;
    for (const group_standing& g : table.groups) {
        const int32_t p = g.*place;
        // Groups outside this chart count neither as placed nor as holders, so they don't lengthen
        // the run.
        if (p == 0) continue;
        ++placed;
        if (holder.count(p) != 0) {
            report_fault(path, g.line,
                         std::string(chart) + " place " + std::to_string(p) + " is given twice, here and at line " +
                             std::to_string(holder[p]->line));
            repeated = true;
            continue;
        }
        holder[p] = &g;
    }
    // A repeated place always leaves a gap or a place beyond the end as well, so going on would
    // report the same mistake a second time.
    if (repeated) return false;
    std::vector<int32_t> missing;
    // With places 1, 2 and 4, three groups are placed, so 1..3 is expected and 3 is missing. With
    // no group placed the loop doesn't run and the chart passes.
    for (int32_t p = 1; p <= placed; ++p)
        if (holder.count(p) == 0) missing.push_back(p);
    if (missing.empty()) return true;
    // Without repeats the map holds exactly `placed` different places, all from 1 up. If one of
    // 1..placed is free, some group must sit above it, so the iterator is valid to dereference. In
    // the example of 1, 2 and 4 it finds 4.
    const auto beyond = holder.upper_bound(placed);  // there is one: as many places as groups
    std::vector<int32_t> beyond_places;
    for (auto it = beyond; it != holder.end(); ++it) beyond_places.push_back(it->first);
    report_fault(path, beyond->second->line,
                 std::string("the ") + chart + " places run 1.." + std::to_string(placed) + ", one for each of the " +
                     std::to_string(placed) + " groups with " + (chart[0] == 'a' ? "an " : "a ") + chart +
                     " place, but no group has place " + places_text(missing) + ", and " +
                     quoted(beyond->second->name) + " has place " + places_text(beyond_places) +
                     "; copy the places from the previous issue's chart again, or give a missing group its line back");
    return false;
}

// A chart's places follow rule 42 over the figures the file carries: the first place out of
// order is named once, since one wrong figure moves the groups after it too.
static void check_ranking(const std::string& path, const standings_table& table, const char* chart,
                          int32_t group_standing::*place, int32_t group_standing::*points,
                          int32_t group_standing::*releases) {
    // Sorts the placed groups by their figures and compares each position with the place in the
    // file, which travels in previous_place. If A has 50 points and place 2, and B has 40 and
    // place 1, A sorts first and is reported as ranking 1. Needs places that passed check_places;
    // otherwise a gap would show up as a wrong rank.
    std::vector<chart_entry> entries;
    for (const group_standing& g : table.groups)
        if (g.*place != 0) entries.push_back({g.name, g.*points, g.*releases, g.*place});
    std::sort(entries.begin(), entries.end(), ranks_above);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t ranked = static_cast<int32_t>(i) + 1;
        if (entries[i].previous_place == ranked) continue;
        // Not null: the name was copied from this table, and read_standing lets each name in once.
        const group_standing* g = find_standing(table, entries[i].group);
        report_fault(path, g->line,
                     quoted(g->name) + " has " + (chart[0] == 'a' ? "an " : "a ") + chart + " place of " +
                         std::to_string(entries[i].previous_place) + ", but by the figures here it ranks " +
                         std::to_string(ranked) +
                         " (rule 42: more points, then fewer releases, then the name); correct the place or the "
                         "figures");
        return;
    }
}

// Fills a local standing and adds it to the table only at the end, so a refused entry leaves
// nothing behind. The steps after each refuse_line count on that call not returning: columns[3],
// for one, exists only if the test for four columns held.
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
    // Recorded only after every column was accepted, so a refused line doesn't block a later,
    // correct line for the same group.
    seen[g.name] = g.line;
    table.groups.push_back(g);
}

standings_table read_standings(desk_file& file, int32_t month) {
    standings_table table;
    std::map<std::string, int32_t> seen, earlier_seen;
    for (const desk_entry& entry : desk_entries(file)) {
        // Each entry is read in a lambda of its own, so a refusal ends that entry alone and the
        // loop goes on. The `return` after an `earlier:` line likewise only leaves the lambda.
        read_or_skip([&] {
            // Searching backwards from position 0 is a test for the prefix; the 8 below is the
            // length of "earlier:".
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
    // Taken after reading, so that figures_sound reflects only what check_figures reports and not
    // entries refused earlier.
    const int32_t faults_before = fault_count();
    for (const group_standing& g : table.groups) check_figures(file.path, g, month);
    const bool figures_sound = fault_count() == faults_before;
    // The result is not needed: without monthly points in the file there is no ranking to compare
    // these places with.
    check_places(file.path, table, "monthly", &group_standing::monthly_place);
    // check_places stands first in the condition so that it runs, and reports, even when the
    // figures are faulty; swapped round, it would be skipped then.
    if (check_places(file.path, table, "yearly", &group_standing::yearly_place) && figures_sound)
        check_ranking(file.path, table, "yearly", &group_standing::yearly_place, &group_standing::year_points,
                      &group_standing::year_releases);
    if (check_places(file.path, table, "all-time", &group_standing::alltime_place) && figures_sound)
        check_ranking(file.path, table, "all-time", &group_standing::alltime_place, &group_standing::alltime_points,
                      &group_standing::alltime_releases);
    return table;
}

// The match is exact, capitals included. The pointer leads into table.groups and lasts only until
// that vector changes.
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

std::string unknown_group_text(const std::string& group, const std::vector<std::string>& known, int32_t lines) {
    const std::string nearest = nearest_name(group, known);
    // A name counts as a slip when at most 2 edits away, or when the distance is no more than a
    // quarter of its length in bytes: distance 3 is close enough for 12 bytes (3 * 4 <= 12) but
    // not for 8. With no nearest name the first message is ruled out whatever the distance.
    const size_t distance = nearest.empty() ? group.size() : name_distance(group, nearest);
    std::string message = !nearest.empty() && (distance <= 2 || distance * 4 <= group.size())
                              ? "unknown group " + quoted(group) + "; the nearest in standings.txt is " +
                                    quoted(nearest) + " (a new group gets a line there first)"
                              : quoted(group) +
                                    " has no line in standings.txt; give it its line there (a group new to the charts "
                                    "starts as `" +
                                    group + " | 0 0 | 0 0 | - - -`)";
    // The line carrying the message is one of `lines`, so 3 gives "2 more lines".
    if (lines > 1)
        message += "; the file names it on " + std::to_string(lines - 1) + " more lines, left out as this one";
    return message;
}
