// SPDX-License-Identifier: GPL-2.0-or-later
// Reading history.txt: record lines and their chart rows, and the checks one record, the order
// of the records and a year's final chart need.
#include "tools/desk/history_file.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/common/diagnostics.h"
#include "tools/common/numbers.h"
#include "tools/desk/charts.h"
#include "tools/issue/issue_file.h"
#include "tools/issue/source_check.h"

// Reads history.txt into issue and year records with their chart rows, checks them, and writes a
// record back as text. read_history first takes in the whole file line by line, where a header
// opens a record and the rows after it join that record. The checks run afterwards, since they
// need neighbouring records and whole years: each chart by itself, then the order of the issues,
// then the year records against their issues. A refused line is dropped and reading goes on, so
// the table may be incomplete once faults have been reported.
static const char* const record_form =
    "write a record as `issue NUMBER | YYYY-MM | G groups, R releases, P points`, or a finished year's as "
    "`year YYYY | G groups, R releases, P points`";
static const char* const row_form =
    "write a chart row as `PLACE | GROUP | POINTS RELEASES`, as `3 | Quillmarsh | 782 25`";

// Takes year and month apart, so check_order can name the months of two records in one message.
static std::string month_text(int32_t year, int32_t month) { return month_name(month) + " " + std::to_string(year); }

// "G groups, R releases, P points".
static bool read_totals(const std::string& text, history_record& record) {
    // `12 groups, 148 releases, 4210 points` fills the three fields by position, so another order
    // of units is refused. A failure may leave some of the fields filled; read_record then refuses
    // the whole line.
    const std::vector<std::string> parts = split_columns(text, ',');
    if (parts.size() != 3) return false;
    const char* const units[3] = {" groups", " releases", " points"};
    int32_t* const values[3] = {&record.groups, &record.releases, &record.points};
    for (size_t i = 0; i < 3; ++i) {
        const std::string unit = units[i];
        const std::string& part = parts[i];
        // The unit has to end the part and leave at least one character before it for the number.
        if (part.size() <= unit.size() || part.compare(part.size() - unit.size(), unit.size(), unit) != 0) return false;
        if (!read_count(part.substr(0, part.size() - unit.size()), *values[i])) return false;
    }
    return true;
}

// "YYYY-MM" within the years a chart can cover, digits only: no blank or sign slips in.
static bool read_month(const std::string& text, int32_t& year, int32_t& month) {
    // The fixed length and the dash in place make the two cuts below fall on the year and the
    // month: 2008-09 gives 2008 and 9.
    if (text.size() != 7 || text[4] != '-') return false;
    return read_whole_number(text.substr(0, 4), 1980, 2999, year) == number_reading::whole &&
           read_whole_number(text.substr(5), 1, 12, month) == number_reading::whole;
}

static history_record read_record(const std::string& path, const desk_entry& entry) {
    const std::vector<std::string> columns = split_columns(entry.text);
    history_record record;
    record.line = entry.line;
    // read_history has already seen `issue ` or `year ` at the start, so what is not an issue is a
    // year.
    const bool issue = entry.text.rfind("issue ", 0) == 0;
    if (columns.size() != (issue ? 3u : 2u)) refuse_line(path, entry.line, record_form);
    // 6 and 5 are the lengths of `issue ` and `year `.
    const std::string number = without_blanks(columns[0].substr(issue ? 6 : 5));
    int32_t value = 0;
    // Zero is refused because a record with number 0 is taken for a year's by history_record_text.
    // A year must also lie in the range read_month allows.
    if (!read_count(number, value) || value == 0 || (!issue && (value < 1980 || value > 2999)))
        refuse_line(path, entry.line, record_form);
    if (issue) {
        record.number = value;
        if (!read_month(columns[1], record.year, record.month))
            refuse_line(path, entry.line, "the month is written YYYY-MM, as 2008-09, not " + quoted(columns[1]));
    } else {
        // A year's record sets no issue number; that is how the two kinds are told apart later.
        record.year = value;
    }
    if (!read_totals(columns.back(), record))
        refuse_line(path, entry.line,
                    "the totals are written `G groups, R releases, P points`, not " + quoted(columns.back()));
    return record;
}

static history_row read_row(const std::string& path, const desk_entry& entry) {
    const std::vector<std::string> columns = split_columns(entry.text);
    if (columns.size() != 3) refuse_line(path, entry.line, row_form);
    history_row row;
    row.line = entry.line;
    row.group = columns[1];
    std::vector<std::string> figures;
    // Splitting at single blanks gives empty pieces where several stand together, as in aligned
    // columns; these are dropped so that two figures remain.
    for (const std::string& w : split_columns(columns[2], ' '))
        if (!w.empty()) figures.push_back(w);
    if (!read_count(columns[0], row.place) || row.group.empty() || figures.size() != 2 ||
        !read_count(figures[0], row.points) || !read_count(figures[1], row.releases))
        refuse_line(path, entry.line, row_form);
    // Zero releases need their own test: both limits would then be 0, and a row with 0 points
    // would pass.
    if (row.releases == 0 || row.points < least_release_points * row.releases ||
        row.points > most_release_points * row.releases)
        refuse_line(path, entry.line,
                    quoted(row.group) + " has " + std::to_string(row.points) + " points from " +
                        std::to_string(row.releases) + " releases; a release scores " +
                        std::to_string(least_release_points) + " to " + std::to_string(most_release_points) +
                        " points, so one of the two is wrong");
    return row;
}

// Gives a row the type ranks_above compares, so check_chart needs no ranking code of its own.
static chart_entry entry_of(const history_row& row) { return {row.group, row.points, row.releases, 0}; }

// One record's chart: places 1, 2, 3 ... in rule 42's order, each group once, the totals its sums.
static void check_chart(const std::string& path, const history_record& record) {
    std::map<std::string, int32_t> seen;
    int32_t points = 0, releases = 0, most = 0;
    for (size_t i = 0; i < record.rows.size(); ++i) {
        const history_row& row = record.rows[i];
        // The place is checked against the row's position, so a gap, a repeat and a wrong start
        // all show up here.
        if (row.place != static_cast<int32_t>(i) + 1)
            report_fault(path, row.line,
                         "place " + std::to_string(row.place) + " where place " + std::to_string(i + 1) +
                             " belongs; a record's places run 1, 2, 3 ... without gaps");
        if (seen.count(row.group) != 0)
            report_fault(path, row.line,
                         quoted(row.group) + " has a row already, line " + std::to_string(seen[row.group]));
        seen[row.group] = row.line;
        // Comparing neighbours is enough: if no row ranks above the one before it, the whole chart
        // is in order.
        if (i > 0 && ranks_above(entry_of(row), entry_of(record.rows[i - 1])))
            report_fault(path, row.line,
                         quoted(row.group) + " ranks above " + quoted(record.rows[i - 1].group) +
                             " by rule 42 (more points, then fewer releases, then the name), so their places swap");
        // `most` is the largest number of releases in one row, the lower limit for the record's
        // total below.
        points += row.points, releases += row.releases, most = std::max(most, row.releases);
    }
    if (!record.whole) return;  // a refused row would only echo in the totals
    const int32_t groups = static_cast<int32_t>(record.rows.size());
    if (record.groups != groups)
        report_fault(path, record.line,
                     "the record says " + std::to_string(record.groups) + " groups, but its chart has " +
                         std::to_string(groups) + " rows");
    if (record.points != points)
        report_fault(path, record.line,
                     "the record says " + std::to_string(record.points) + " points, but its rows add up to " +
                         std::to_string(points));
    // The rows count a joint release once per group, the record counts it once. Rows of 5, 3 and 2
    // releases add up to 10, and the group with 5 needs 5 different ones, so a total from 5 to 10
    // is possible, while 4 or 11 is not.
    if (record.releases < most || record.releases > releases)
        report_fault(path, record.line,
                     "the record says " + std::to_string(record.releases) + " releases, but its rows hold " +
                         std::to_string(releases) +
                         " (a joint release once for each of its groups), so it has at most that many and at least " +
                         std::to_string(most));
}

// The issues follow one another: issue 1 first, then one number and one month on each time.
static void check_order(const std::string& path, const std::vector<history_record>& issues) {
    for (size_t i = 0; i < issues.size(); ++i) {
        const history_record& r = issues[i];
        if (i == 0) {
            if (r.number != 1)
                report_fault(path, r.line, "the history starts with issue 1, not issue " + std::to_string(r.number));
            // The first issue has no predecessor to compare with.
            continue;
        }
        const history_record& p = issues[i - 1];
        // The comparison is with the record just before, not with the position in the file, so
        // after one left-out issue (1, 2, 4, 5) only issue 4 is reported.
        if (r.number != p.number + 1)
            report_fault(path, r.line,
                         "issue " + std::to_string(r.number) + " follows issue " + std::to_string(p.number) +
                             "; the history holds one record for every issue, in order");
        // The sum carries over the turn of the year: December 2008 is 24108 and January 2009 is
        // 24109, one more.
        if (r.year * 12 + r.month != p.year * 12 + p.month + 1)
            report_fault(path, r.line,
                         "issue " + std::to_string(r.number) + " covers " + month_text(r.year, r.month) +
                             ", but the issue before it covered " + month_text(p.year, p.month) +
                             "; each issue covers the month after its predecessor's");
    }
}

// A year's record is its final yearly chart: the sums of the year's issues, ranked.
static void check_year(const std::string& path, const history_table& table, const history_record& year) {
    const history_record* december = nullptr;
    std::map<std::string, chart_entry> sums;
    int32_t releases = 0;
    for (const history_record& issue : table.issues) {
        if (issue.year != year.year) continue;
        if (issue.month == 12) december = &issue;
        // The issues' own totals are added, not their rows, since a joint release stands in
        // several rows.
        releases += issue.releases;
        for (const history_row& row : issue.rows) {
            chart_entry& e = sums[row.group];
            e.group = row.group, e.points += row.points, e.releases += row.releases;
        }
    }
    // Line numbers give the order in the file: the year's record has to stand below its December.
    // Without that issue the sums would not cover the whole year, and every row would bring a
    // fault that only echoes this one, so the check stops here.
    if (december == nullptr || december->line > year.line) {
        report_fault(path, year.line,
                     "a year's record follows the issue of its December, and no issue before this line covers "
                     "December " +
                         std::to_string(year.year));
        return;
    }
    for (const history_row& row : year.rows) {
        const auto found = sums.find(row.group);
        // A group in none of the year's issues is compared with zeros and so is reported, because
        // an accepted row has at least one release.
        const chart_entry e = found == sums.end() ? chart_entry{row.group, 0, 0, 0} : found->second;
        if (e.points != row.points || e.releases != row.releases)
            report_fault(path, row.line,
                         quoted(row.group) + " has " + std::to_string(row.points) + " points and " +
                             std::to_string(row.releases) + " releases here, but its rows of " +
                             std::to_string(year.year) + "'s issues add up to " + std::to_string(e.points) + " and " +
                             std::to_string(e.releases));
        // Struck off once compared, which leaves the groups that scored but have no row in the
        // final chart.
        sums.erase(row.group);
    }
    for (const auto& [group, e] : sums)
        report_fault(path, year.line,
                     quoted(group) + " scored " + std::to_string(e.points) + " points in " + std::to_string(year.year) +
                         " but has no row in the year's final chart");
    if (year.releases != releases)
        report_fault(path, year.line,
                     "the year's record says " + std::to_string(year.releases) + " releases, but its issues say " +
                         std::to_string(releases) + " together");
}

// Every year whose December is in the history has its record once.
static void check_years(const std::string& path, const history_table& table) {
    std::map<int32_t, int32_t> recorded;  // year -> line
    for (const history_record& year : table.years) {
        // A second record for the same year is reported but not compared, so the sums are checked
        // once per year.
        if (recorded.count(year.year) != 0) {
            report_fault(path, year.line,
                         "the year " + std::to_string(year.year) + " has a record already, line " +
                             std::to_string(recorded[year.year]));
            continue;
        }
        recorded[year.year] = year.line;
        check_year(path, table, year);
    }
    for (const history_record& issue : table.issues) {
        // Asked only of a year whose December is there, so the year still running needs no record.
        if (issue.month == 12 && recorded.count(issue.year) == 0)
            report_fault(path, issue.line,
                         "the history holds December " + std::to_string(issue.year) + " but no `year " +
                             std::to_string(issue.year) +
                             "` record after it with the year's final yearly chart (the carry writes it)");
    }
}

history_table read_history(desk_file& file) {
    history_table table;
    table.present = true;
    table.path = file.path;
    // Points at the record that rows are added to. It stays valid between headers because the two
    // lists grow only when a header is read, and it is set anew after that.
    history_record* current = nullptr;
    bool refused = false;  // the header was refused: its one fault stands for its rows too
    for (const desk_entry& entry : desk_entries(file)) {
        read_or_skip([&] {
            const bool issue = entry.text.rfind("issue ", 0) == 0, year = entry.text.rfind("year ", 0) == 0;
            if (issue || year) {
                current = nullptr;  // a refused header's rows are not checked against another's
                // Set before read_record, which may leave this function by refusing the line. The
                // flag then stays true and the rows that follow are passed over.
                refused = true;
                std::vector<history_record>& list = issue ? table.issues : table.years;
                list.push_back(read_record(file.path, entry));
                current = &list.back();
                refused = false;
                return;
            }
            // Without the flag, every row under a refused header would be reported as standing
            // outside a record.
            if (current == nullptr && refused) return;
            if (current == nullptr)
                refuse_line(file.path, entry.line,
                            "a chart row outside a record; each record starts with its `issue` or `year` line");
            // The old value is kept and put back instead of plain true: after one refused row the
            // record stays not whole, even if later rows are good. check_chart then leaves its
            // totals alone.
            const bool whole = current->whole;
            current->whole = false;  // stays so when the row is refused
            current->rows.push_back(read_row(file.path, entry));
            current->whole = whole;
        });
    }
    // Runs after the last line, when every record has all its rows.
    for (const history_record& r : table.issues) check_chart(file.path, r);
    for (const history_record& r : table.years) check_chart(file.path, r);
    check_order(file.path, table.issues);
    check_years(file.path, table);
    return table;
}

std::string history_record_text(const history_record& record) {
    char month[16];
    // Made for both kinds of record, though a year's line does not use it.
    std::snprintf(month, sizeof month, "%04d-%02d", static_cast<int>(record.year), static_cast<int>(record.month));
    const std::string totals = std::to_string(record.groups) + " groups, " + std::to_string(record.releases) +
                               " releases, " + std::to_string(record.points) + " points";
    // Writes the forms that read_record and read_row take, so a record written here can be read
    // back by read_history.
    std::string text = record.number != 0 ? "issue " + std::to_string(record.number) + " | " + month + " | " + totals
                                          : "year " + std::to_string(record.year) + " | " + totals;
    text += "\n";
    int32_t widest = 0;
    // Counted in characters, not bytes, so that names with letters of several bytes line up too.
    for (const history_row& row : record.rows) widest = std::max(widest, character_count(row.group));
    for (const history_row& row : record.rows) {
        char place[8];
        std::snprintf(place, sizeof place, "%4d", static_cast<int>(row.place));
        // `widest` is the largest count among these rows, so the difference is not negative and
        // the cast to size_t does not wrap.
        const size_t pad = static_cast<size_t>(widest - character_count(row.group));
        text += std::string(place) + " | " + row.group + std::string(pad, ' ') + " | " + std::to_string(row.points) +
                " " + std::to_string(row.releases) + "\n";
    }
    return text;
}

// Null means the group is not in this chart, which check_history takes as place 0. The pointer
// leads into `record` and holds as long as its rows are not changed.
const history_row* find_history_row(const history_record& record, const std::string& group) {
    for (const history_row& row : record.rows)
        if (row.group == group) return &row;
    return nullptr;
}
