// SPDX-License-Identifier: GPL-2.0-or-later
// Running the desk: read the standings first (they name the groups), then the log and the facts,
// then the charts and figures.
#include "tools/desk/desk.h"

#include <algorithm>
#include <filesystem>

#include "tools/common/diagnostics.h"
#include "tools/desk/group_block.h"
#include "tools/desk/history_check.h"
#include "tools/desk/history_figures.h"
#include "tools/issue/source_check.h"

// Turns the desk's source files into one scored month. read_desk loads the files and hands them to
// score_desk, which parses and scores them in a fixed order, since the later steps use the names,
// games and figures of the earlier ones. Faults do not stop the work: they are reported on the
// way, so one run shows those of several files, and the month is marked sound only if the fault
// count has not moved.
constexpr int32_t page_text_width = 79;  // the justified prose's width; the block's lines keep to it

// Every group that scores has its facts, and its members line fits the page.
static void check_facts(const desk_sources& sources, const desk_month& desk) {
    for (const group_facts& facts : desk.groups) {
        // The length is taken from the line as it would be printed, board included, so the check
        // follows any change in how members_line lays it out.
        const int32_t length = character_count(members_line(members_text(facts), facts.board));
        if (length > page_text_width)
            report_fault(sources.groups.path, facts.line,
                         "the members and board line of " + quoted(facts.name) + " would have " +
                             std::to_string(length) + " characters; shorten it by " +
                             std::to_string(length - page_text_width) + " to fit 79");
    }
    const int32_t last_line = std::max<int32_t>(1, static_cast<int32_t>(sources.groups.lines.size()));
    for (const chart_row& row : desk.monthly.rows) {
        if (find_facts(desk.groups, row.group) != nullptr) continue;
        // A row in the monthly chart has points from this month's releases, so there is a first
        // one to name.
        const logged_release* first = tally_group(desk.releases, row.group).releases.front();
        report_fault(sources.groups.path, last_line,
                     quoted(row.group) + " scores this month (releases.txt line " + std::to_string(first->line) +
                         ") but has no line here; add `" + row.group + " | members: NAME, ... | board: BOARD NAME`");
    }
}

// Builds all three charts from the same tally. The standings hold the figures before this month,
// so a group with 120 points this year and 35 this month enters the yearly chart with 155; the
// places passed along are the previous ones, from which the moves are worked out.
static void make_charts(desk_month& desk) {
    std::vector<chart_entry> monthly, yearly, alltime;
    for (const group_standing& g : desk.standings.groups) {
        const group_month m = tally_group(desk.releases, g.name);
        const int32_t releases = static_cast<int32_t>(m.releases.size());
        monthly.push_back({g.name, m.points, releases, g.monthly_place});
        yearly.push_back({g.name, g.year_points + m.points, g.year_releases + releases, g.yearly_place});
        alltime.push_back({g.name, g.alltime_points + m.points, g.alltime_releases + releases, g.alltime_place});
    }
    desk.monthly = make_chart(monthly);
    desk.yearly = make_chart(yearly);
    desk.alltime = make_chart(alltime);
}

desk_month score_desk(desk_sources& sources) {
    // The count belongs to the whole run and may not be zero here, so soundness is judged by
    // whether it grows during this call.
    const int32_t faults_before = fault_count();
    desk_month desk;
    desk.year = sources.year;
    desk.month = sources.month;
    desk.number = sources.number;
    desk.standings = read_standings(sources.standings, sources.month);
    if (sources.has_history) {
        // Taken before the history is read, so that faults in the standings and in the history can
        // be told apart.
        const bool standings_sound = fault_count() == faults_before;
        const int32_t history_faults = fault_count();
        desk.history = read_history(sources.history);
        // Faults of either file would only come back as echoes here.
        if (standings_sound && fault_count() == history_faults)
            check_history(desk.history, desk.standings, sources.standings.path, sources.number, sources.year,
                          sources.month);
    }
    // The log and the facts are both read against these names, which is why the standings come
    // first.
    const std::vector<std::string> known = standing_names(desk.standings);
    desk.releases = read_release_log(sources.releases, sources.year, sources.month, known);
    // Scoring needs the games released before this month, and the charts below need the points it
    // sets.
    score_releases(sources.releases.path, desk.releases, desk.standings.earlier_games);
    desk.groups = read_group_facts(sources.groups, known);
    make_charts(desk);
    check_facts(sources, desk);
    if (desk.history.present)
        desk.timeline =
            make_timeline(desk.history, desk.number, desk.year, desk.month, static_cast<int32_t>(desk.releases.size()),
                          desk.monthly, desk.yearly, desk.alltime);
    // The figures are read off the finished charts, and those from the history are then added to
    // the same table.
    desk.figures = make_figures(desk);
    add_history_figures(desk, desk.figures);
    desk.sound = fault_count() == faults_before;
    return desk;
}

desk_month read_desk(const std::string& desk_dir, int32_t year, int32_t month, int32_t number) {
    desk_sources sources;
    sources.year = year;
    sources.month = month;
    sources.number = number;
    sources.releases = read_desk_file(desk_dir + "/releases.txt");
    sources.standings = read_desk_file(desk_dir + "/standings.txt");
    sources.groups = read_desk_file(desk_dir + "/groups.txt");
    std::error_code failure;
    // A missing history is no fault, unlike the other three files, which read_desk_file reports
    // when they cannot be read.
    sources.has_history = std::filesystem::exists(desk_dir + "/history.txt", failure);
    if (sources.has_history) sources.history = read_desk_file(desk_dir + "/history.txt");
    return score_desk(sources);
}
