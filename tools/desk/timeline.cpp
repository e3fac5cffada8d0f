// SPDX-License-Identifier: GPL-2.0-or-later
// Building the month-by-month charts from the history's records.
#include "tools/desk/timeline.h"

#include <map>

// Replays the history's records in order, adding each row to running sums per group, and takes a
// snapshot of the monthly, yearly and all-time charts after every record. The current month's
// finished charts are appended as they come, without being summed again.
static chart chart_of(const std::map<std::string, chart_entry>& sums) {
    std::vector<chart_entry> entries;
    for (const auto& [group, e] : sums) entries.push_back(e);
    return make_chart(entries, false);
}

std::vector<timeline_month> make_timeline(const history_table& history, int32_t number, int32_t year, int32_t month,
                                          int32_t releases, const chart& monthly, const chart& yearly,
                                          const chart& alltime) {
    std::vector<timeline_month> timeline;
    std::map<std::string, chart_entry> year_sums, alltime_sums;
    int32_t sums_year = 0;
    for (const history_record& record : history.issues) {
        // Only a change of year clears the sums, so the records must come in date order; all-time
        // sums are never cleared.
        if (record.year != sums_year) year_sums.clear(), sums_year = record.year;
        std::map<std::string, chart_entry> month_rows;
        for (const history_row& row : record.rows) {
            // Assigned, while the sums below add, so a record should hold one row per group for
            // the charts to agree.
            month_rows[row.group] = {row.group, row.points, row.releases, 0};
            for (std::map<std::string, chart_entry>* sums : {&year_sums, &alltime_sums}) {
                chart_entry& e = (*sums)[row.group];
                e.group = row.group, e.points += row.points, e.releases += row.releases;
            }
        }
        timeline.push_back({record.number, record.year, record.month, record.releases, chart_of(month_rows),
                            chart_of(year_sums), chart_of(alltime_sums)});
    }
    timeline.push_back({number, year, month, releases, monthly, yearly, alltime});
    return timeline;
}

int32_t place_in(const chart& c, const std::string& group) {
    const chart_row* row = find_row(c, group);
    return row != nullptr ? row->place : 0;
}
