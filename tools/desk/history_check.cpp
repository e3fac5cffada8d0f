// SPDX-License-Identifier: GPL-2.0-or-later
// Summing the history per group and comparing it with what standings.txt carries.
#include "tools/desk/history_check.h"

#include <map>

#include "tools/common/diagnostics.h"
#include "tools/issue/issue_file.h"

namespace {

struct group_sums {
    int32_t year_points = 0, year_releases = 0, alltime_points = 0, alltime_releases = 0;
    int32_t last_line = 0;  // the group's latest row in the history
};

}  // namespace

static std::string pair_text(int32_t points, int32_t releases) {
    return std::to_string(points) + " " + std::to_string(releases);
}

// The history ends with the issue before this one; false (after the fault) when it does not,
// since its sums then belong to another month.
static bool check_end(const history_table& history, int32_t number, int32_t year, int32_t month) {
    // For January 2009 this is 2009 * 12 + 1 - 2 = 24107; 24107 % 12 + 1 gives month 12 and 24107
    // / 12 gives 2008, so the year's turn needs no case of its own.
    const int32_t previous = year * 12 + month - 2;  // the month before, counted from January of year 0
    const std::string before = month_name(previous % 12 + 1) + " " + std::to_string(previous / 12);
    if (history.issues.empty()) {
        if (number > 1)
            report_fault(history.path, 1,
                         "the history holds no issue, but this is issue " + std::to_string(number) +
                             "; it holds one record for each issue before this one, the last covering " + before);
        // An empty history is right for issue 1, and it is let through when the number is unknown
        // (0).
        return number <= 1;
    }
    const history_record& last = history.issues.back();
    if (last.year * 12 + last.month - 1 != previous) {
        report_fault(history.path, last.line,
                     "the history's last issue covers " + month_name(last.month) + " " + std::to_string(last.year) +
                         ", but the issue before this one covers " + before +
                         "; the history ends with the previous issue (the carry appends each month)");
        return false;
    }
    // With the number unknown (0) the month alone decides.
    if (number != 0 && last.number != number - 1) {
        report_fault(history.path, last.line,
                     "the history's last issue is issue " + std::to_string(last.number) + ", but this is issue " +
                         std::to_string(number) + " (issue.txt); the history ends with the issue before this one");
        return false;
    }
    return true;
}

void check_history(const history_table& history, const standings_table& standings, const std::string& standings_path,
                   int32_t number, int32_t year, int32_t month) {
    if (!check_end(history, number, year, month)) return;
    std::map<std::string, group_sums> sums;
    // Year records are left out: they repeat the sums of their issues and would count those points
    // twice.
    for (const history_record& record : history.issues) {
        for (const history_row& row : record.rows) {
            group_sums& s = sums[row.group];
            // Records are walked in file order, so last_line ends on the group's latest row, where
            // a fault is then reported.
            s.alltime_points += row.points, s.alltime_releases += row.releases, s.last_line = row.line;
            if (record.year == year) s.year_points += row.points, s.year_releases += row.releases;
        }
    }
    const history_record* last = history.issues.empty() ? nullptr : &history.issues.back();
    const std::string where = shown_path(standings_path) + " line ";
    for (const group_standing& g : standings.groups) {
        const auto found = sums.find(g.name);
        // A group without rows counts as all zeros, so a standings line that carries zeros agrees
        // with the history.
        const group_sums s = found == sums.end() ? group_sums{} : found->second;
        const int32_t line = s.last_line != 0 ? s.last_line : (last != nullptr ? last->line : 1);
        // The year is compared only when the all-time figures agree, so one wrong row does not
        // bring two faults for the same group.
        if (s.alltime_points != g.alltime_points || s.alltime_releases != g.alltime_releases)
            report_fault(history.path, line,
                         "the rows of " + quoted(g.name) + " add up to " +
                             pair_text(s.alltime_points, s.alltime_releases) +
                             " (points, releases) over the history, but " + where + std::to_string(g.line) +
                             " carries " + pair_text(g.alltime_points, g.alltime_releases) +
                             " for all time before this month; correct the one that is wrong");
        else if (s.year_points != g.year_points || s.year_releases != g.year_releases)
            report_fault(history.path, line,
                         "the rows of " + quoted(g.name) + " add up to " + pair_text(s.year_points, s.year_releases) +
                             " (points, releases) over the issues of " + std::to_string(year) + ", but " + where +
                             std::to_string(g.line) + " carries " + pair_text(g.year_points, g.year_releases) +
                             " for the year before this month; correct the one that is wrong");
        const history_row* row = last != nullptr ? find_history_row(*last, g.name) : nullptr;
        // Place 0 stands for not charted on both sides, so a group missing from the last chart
        // agrees with a standings line without a monthly place.
        const int32_t place = row != nullptr ? row->place : 0;
        if (last != nullptr && place != g.monthly_place)
            report_fault(
                standings_path, g.line,
                quoted(g.name) +
                    (g.monthly_place != 0 ? " has monthly place " + std::to_string(g.monthly_place)
                                          : std::string(" has no monthly place")) +
                    " here, but the history's last issue (" + shown_path(history.path) + " line " +
                    std::to_string(last->line) + ") " +
                    (place != 0 ? "has it at place " + std::to_string(place) : std::string("does not chart it")));
        // Struck off once compared; the loop below reports what remains.
        sums.erase(g.name);
    }
    for (const auto& [group, s] : sums)
        report_fault(history.path, s.last_line,
                     quoted(group) + " is in the history but has no line in " + shown_path(standings_path) +
                         "; every group that ever scored keeps its line there");
}
