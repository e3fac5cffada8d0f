// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the next month's desk texts from this month's charts.
#include "tools/desk/carry.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/desk/desk.h"
#include "tools/issue/source_check.h"

// Builds the texts that next month's desk starts from, out of the charts and release log of the
// month now closing. carry_desk works out the next month, calls one builder each for the
// standings, history, release log and issue file, and returns the texts without writing any file.
// The standings carry over points, places and the games already released, while the history and
// issue file are built on their present lines. January is the special case: the yearly figures
// start again from nothing, and the closing year's final chart goes into the history.
static std::string padded(const std::string& text, int32_t width) {
    return text + std::string(static_cast<size_t>(std::max(0, width - character_count(text))), ' ');
}

// The words as `#` comment lines of at most 96 characters.
static std::string comment_lines(const std::string& words) {
    std::string text, line = "#";
    size_t start = 0;
    while (start < words.size()) {
        size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        // The 1 is the blank before the word: a line of 90 characters takes a word of 5, making
        // 96, while a word of 6 starts a new line.
        if (line.size() + 1 + word.size() > 96) text += line + "\n", line = "#";
        line += " " + word;
        start = end + 1;
    }
    return text + line + "\n";
}

static std::string place_text(const chart& c, const std::string& group) {
    const int32_t place = place_in(c, group);
    return place != 0 ? std::to_string(place) : "-";
}

// Points, then releases. A group missing from the chart gets 0 0, so the column still holds two
// numbers.
static std::string pair_text(const chart& c, const std::string& group) {
    const chart_row* row = find_row(c, group);
    return row != nullptr ? std::to_string(row->points) + " " + std::to_string(row->releases) : "0 0";
}

// Every group of this month's standings: those of the all-time chart in its order, then any that
// never scored, as the file had them.
static std::vector<std::string> carried_groups(const desk_month& desk) {
    std::vector<std::string> groups;
    for (const chart_row& row : desk.alltime.rows) groups.push_back(row.group);
    for (const group_standing& g : desk.standings.groups)
        if (find_row(desk.alltime, g.name) == nullptr) groups.push_back(g.name);
    return groups;
}

// The games released so far: those carried in, then this month's in the order of their first release.
static std::vector<std::string> released_games(const desk_month& desk) {
    std::vector<std::string> games = desk.standings.earlier_games;
    // Starts with the games carried in, so a game released in an earlier month is not listed
    // again. The insert below tests and marks a game in one step.
    std::set<std::string> known(games.begin(), games.end());
    std::vector<const logged_release*> by_time;
    // Previews and fixes are passed over, so a game seen only in those does not count as released.
    for (const logged_release& r : desk.releases)
        if (r.kind == release_kind::release) by_time.push_back(&r);
    // The sort is stable, so releases with the same upload time keep the order of the log.
    std::stable_sort(by_time.begin(), by_time.end(), [](const logged_release* a, const logged_release* b) {
        return upload_time(*a) < upload_time(*b);
    });
    for (const logged_release* r : by_time)
        if (known.insert(r->game).second) games.push_back(r->game);
    return games;
}

static std::string standings_text(const desk_month& desk, const issue_identity& issue, int32_t year, int32_t month,
                                  int32_t& groups_out, int32_t& games_out) {
    // The month passed in is the coming one. In January the yearly columns are reset, though
    // desk.yearly still holds the chart of the closing December; the all-time columns carry on.
    const bool january = month == 1;
    const std::string next = month_name(month), number = std::to_string(issue.number);
    std::string text = comment_lines(
        "What issue " + number + " left: every group known to the charts, with its points and releases of " +
        (january ? std::to_string(year) + " (none yet: January starts the year)"
                 : std::to_string(year) + " before " + next) +
        " and of all time before " + next + " " + std::to_string(year) + ", and its places in issue " + number +
        "'s monthly (" + month_name(issue.month) +
        "), yearly and all-time charts; - where it was not in one. carry_month wrote it from issue " + number +
        "'s desk.");
    text +=
        "#\n"
        "#   GROUP | YEAR_POINTS YEAR_RELEASES | ALLTIME_POINTS ALLTIME_RELEASES | MONTHLY YEARLY ALLTIME\n"
        "#\n"
        "# A group new to the charts gets a line `NAME | 0 0 | 0 0 | - - -`. The earlier: lines name\n"
        "# every game released so far, so that a release of one of them this month is a later one.\n\n";
    const std::vector<std::string> groups = carried_groups(desk);
    // Widths are measured over all groups first so that the bars line up. Names are counted in
    // characters, as they may hold multi-byte UTF-8; the number pairs are plain digits, so bytes
    // do. January's yearly column is 3 wide, the length of 0 0.
    int32_t name_width = 0, year_width = 0, alltime_width = 0;
    for (const std::string& g : groups) {
        name_width = std::max(name_width, character_count(g));
        year_width = std::max(year_width, static_cast<int32_t>(pair_text(desk.yearly, g).size()));
        alltime_width = std::max(alltime_width, static_cast<int32_t>(pair_text(desk.alltime, g).size()));
    }
    for (const std::string& g : groups) {
        const std::string year_pair = january ? "0 0" : pair_text(desk.yearly, g);
        text += padded(g, name_width) + " | " + padded(year_pair, january ? 3 : year_width) + " | " +
                padded(pair_text(desk.alltime, g), alltime_width) + " | " + place_text(desk.monthly, g) + " " +
                (january ? "-" : place_text(desk.yearly, g)) + " " + place_text(desk.alltime, g) + "\n";
    }
    const std::vector<std::string> games = released_games(desk);
    text += "\n";
    for (const std::string& game : games) text += "earlier: " + game + "\n";
    groups_out = static_cast<int32_t>(groups.size());
    games_out = static_cast<int32_t>(games.size());
    return text;
}

// Points are summed over the rows, but the release total comes from the caller: a release can name
// several groups, so adding up the rows could count it more than once.
static history_record chart_record(const chart& c, int32_t number, int32_t year, int32_t month, int32_t releases) {
    history_record record;
    record.number = number, record.year = year, record.month = month, record.releases = releases;
    for (const chart_row& row : c.rows) {
        record.rows.push_back({0, row.place, row.group, row.points, row.releases});
        record.points += row.points;
    }
    record.groups = static_cast<int32_t>(c.rows.size());
    return record;
}

static std::string history_text(const desk_month& desk, const issue_identity& issue,
                                const std::vector<std::string>& lines) {
    std::string text;
    // Old lines are copied unchanged, and the new record is added without looking for one of the
    // same month, so the lines passed in must end before this issue.
    for (const std::string& line : lines) text += line + "\n";
    if (lines.empty())
        text =
            "# The magazine's history: one record per published issue, its month and totals, then its\n"
            "# monthly chart, one row a group: PLACE | GROUP | POINTS RELEASES. After a December, the\n"
            "# year's final yearly chart as `year YYYY | ...`. carry_month appends each month.\n";
    // Counts the whole log, previews and fixes included.
    const int32_t releases = static_cast<int32_t>(desk.releases.size());
    text += "\n" + history_record_text(chart_record(desk.monthly, issue.number, desk.year, desk.month, releases));
    // December closes the year, so the yearly chart follows the monthly one. Its record has 0 for
    // issue and month, and its release total sums the timeline months of that year.
    if (desk.month == 12) {
        int32_t year_releases = 0;
        for (const timeline_month& m : desk.timeline) year_releases += m.year == desk.year ? m.releases : 0;
        text += "\n" + history_record_text(chart_record(desk.yearly, 0, desk.year, 0, year_releases));
    }
    return text;
}

static std::string two_digits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(n));
    return text;
}

// The issue file with the next number, month, title and a release date a month on; comments kept.
static std::string issue_text(const issue_identity& issue, const std::vector<std::string>& lines, int32_t year,
                              int32_t month) {
    const std::string old_number = std::to_string(issue.number), number = std::to_string(issue.number + 1);
    std::string title = issue.title;
    // Only a title ending in a blank and the old number changes: for issue 41, Issue 41 becomes
    // Issue 42, while Issue 141 stays. The size test comes first to keep the index before the
    // number valid.
    if (title.size() > old_number.size() &&
        title.compare(title.size() - old_number.size(), old_number.size(), old_number) == 0 &&
        title[title.size() - old_number.size() - 1] == ' ')
        title = title.substr(0, title.size() - old_number.size()) + number;
    int32_t released_year = issue.released_year, released_month = issue.released_month + 1;
    if (released_month > 12) released_month = 1, ++released_year;
    static const int32_t days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = released_year % 4 == 0 && (released_year % 100 != 0 || released_year % 400 == 0);
    const int32_t last_day = released_month == 2 && leap ? 29 : days[released_month];
    // A day the new month lacks falls back to its last: January 31 gives February 28, or 29 in a
    // leap year. The following carry starts from that shorter day, not from 31.
    const int32_t day = std::min(issue.released_day, last_day);
    std::string text;
    for (const std::string& line : lines) {
        std::string out = line;
        // A key must stand at the very start of a line, so comments pass through. A matching line
        // is replaced whole, and a key the file lacks is not added.
        if (line.rfind("number: ", 0) == 0) out = "number: " + number;
        if (line.rfind("month: ", 0) == 0) out = "month: " + std::to_string(year) + "-" + two_digits(month);
        if (line.rfind("title: ", 0) == 0) out = "title: " + title;
        if (line.rfind("released: ", 0) == 0)
            out =
                "released: " + std::to_string(released_year) + "-" + two_digits(released_month) + "-" + two_digits(day);
        text += out + "\n";
    }
    return text;
}

static std::string releases_text(int32_t year, int32_t month) {
    return "# The release log of " + month_name(month) + " " + std::to_string(year) +
           ": every release the chart scores this month, one a\n"
           "# line, in the order of their first upload to a public board.\n"
           "#\n"
           "#   DATE TIME | GROUPS | GAME | KIND | TRAINER | EXTRAS | NOTE\n"
           "#\n"
           "# KIND is release, preview or fix; TRAINER the number of trainer options (a trailing ! when one\n"
           "# of them does not work); EXTRAS D for docs, H for a high-score saver. Whether a release is the\n"
           "# first of its game is not written here: the desk finds it from the times.\n";
}

carried_desk carry_desk(const desk_month& desk, const issue_identity& issue,
                        const std::vector<std::string>& history_lines, const std::vector<std::string>& issue_lines) {
    carried_desk next;
    next.number = issue.number + 1;
    // Year and month are set before the builders run, as three of them take both. Month 12 of 2001
    // gives month 1 of 2002.
    next.year = desk.month == 12 ? desk.year + 1 : desk.year;
    next.month = desk.month == 12 ? 1 : desk.month + 1;
    // Also fills next.groups and next.earlier_games, which are passed by reference.
    next.standings = standings_text(desk, issue, next.year, next.month, next.groups, next.earlier_games);
    next.history = history_text(desk, issue, history_lines);
    next.releases = releases_text(next.year, next.month);
    next.issue_file = issue_text(issue, issue_lines, next.year, next.month);
    return next;
}
