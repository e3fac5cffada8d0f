// SPDX-License-Identifier: GPL-2.0-or-later
// Working out the history's figures over the month-by-month charts.
#include "tools/desk/history_figures.h"

#include <algorithm>
#include <map>

#include "tools/desk/figure_values.h"
#include "tools/desk/figures.h"
#include "tools/issue/issue_file.h"

// Works out the figures that need the month-by-month timeline and writes them into the figure
// table by name. add_history_figures fills the month's figures, then computes every yearly group's
// pace, both forecasts once for all groups, and last each group's own figures. The timeline has to
// run in order without gaps and end with the month being printed, because positions in it are
// counted as months and its last entry is taken as now. A figure that cannot be given is stored as
// absent, with the reason.
constexpr int32_t forecast_months = 120;  // how far ahead a forecast looks before it gives up

static std::string month_text(const timeline_month& m) { return month_name(m.month) + " " + std::to_string(m.year); }
// Counts months on one line, so that a difference of two indexes is a number of months: September
// 2008 is 24104 and January 2009 is 24108, four later.
static int32_t month_index(int32_t year, int32_t month) { return year * 12 + month - 1; }

// Every month from January to `month` of `year` is in the timeline.
static bool covers(const std::vector<timeline_month>& timeline, int32_t year, int32_t month) {
    // Looks at the two ends alone, which is enough because the months between them have no gaps.
    return !timeline.empty() && month_index(timeline.front().year, timeline.front().month) <= month_index(year, 1) &&
           month_index(timeline.back().year, timeline.back().month) >= month_index(year, month);
}

static void month_figures(const desk_month& desk, std::map<std::string, figure>& m) {
    // The timeline must not be empty here; add_history_figures turns that case away first.
    const std::vector<timeline_month>& t = desk.timeline;
    m["first_month"] = text(month_text(t.front()));
    m["first_issue_groups"] = number(static_cast<int32_t>(t.front().monthly.rows.size()));
    // Whole years, rounded down: from September 2008, August 2009 is 11 months and gives 0,
    // September 2009 gives 1.
    m["years_running"] =
        number((month_index(desk.year, desk.month) - month_index(t.front().year, t.front().month)) / 12);
    int32_t year_releases = 0, alltime_releases = 0;
    const timeline_month *busiest = nullptr, *record = nullptr;
    for (const timeline_month& month : t) {
        alltime_releases += month.releases;
        // On equal releases the earlier month stays the record, and the same holds for the busiest
        // month below.
        if (record == nullptr || month.releases > record->releases) record = &month;
        if (month.year != desk.year) continue;
        year_releases += month.releases;
        if (busiest == nullptr || month.releases > busiest->releases) busiest = &month;
    }
    m["year_total_releases"] = number(year_releases), m["alltime_total_releases"] = number(alltime_releases);
    // Relies on the timeline holding at least one month of this year, or `busiest` would still be
    // null.
    m["busiest_month"] = text(month_name(busiest->month)), m["busiest_releases"] = number(busiest->releases);
    m["record_month"] = text(month_text(*record)), m["record_releases"] = number(record->releases);
    // Last year is compared over the same months, January to this one, so a history that began
    // after last January gives no figures rather than sums that are too small.
    if (!covers(t, desk.year - 1, desk.month)) {
        const std::string why =
            "the history does not hold January to " + month_name(desk.month) + " " + std::to_string(desk.year - 1);
        m["last_year_groups"] = absent(why), m["last_year_releases"] = absent(why);
        m["last_year_points"] = absent(why);
        return;
    }
    std::map<std::string, int32_t> groups;
    int32_t releases = 0, points = 0;
    for (const timeline_month& month : t) {
        if (month.year != desk.year - 1 || month.month > desk.month) continue;
        releases += month.releases;
        // The map serves as a set: its size is the number of different groups, and the counts in
        // it are not read.
        for (const chart_row& row : month.monthly.rows) points += row.points, ++groups[row.group];
    }
    m["last_year_groups"] = number(static_cast<int32_t>(groups.size()));
    m["last_year_releases"] = number(releases), m["last_year_points"] = number(points);
}

double year_pace(const desk_month& desk, const std::string& group) {
    const chart_row* row = find_row(desk.yearly, group);
    // No row in the yearly chart means no points this year, hence a pace of zero.
    if (row == nullptr) return 0;
    int32_t first = desk.month;
    for (const timeline_month& month : desk.timeline)
        if (month.year == desk.year && place_in(month.monthly, group) != 0) first = std::min(first, month.month);
    // Both end months count: 300 points with a first chart in March, seen in August, make 300 / (8
    // - 3 + 1) = 50 a month. Months without a release after the first still count in the divisor,
    // which is at least 1 because `first` starts at this month and can only fall.
    return static_cast<double>(row->points) / (desk.month - first + 1);
}

using pace_table = std::map<std::string, double>;

// The places every group of the chart would hold `ahead` months on, each at its pace (a tie
// keeps the chart's order).
static std::map<std::string, int32_t> forecast_places(const pace_table& paces, const chart& from, int32_t ahead) {
    std::vector<std::pair<double, std::string>> forecast;
    for (const chart_row& row : from.rows) {
        const auto pace = paces.find(row.group);
        // With four months to go, 400 points at 40 a month become 560 and 380 at 50 become 580, so
        // the second group passes the first. With `ahead` 0, as in December, the points stay as
        // they are.
        forecast.push_back({row.points + ahead * (pace != paces.end() ? pace->second : 0.0), row.group});
    }
    std::stable_sort(forecast.begin(), forecast.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::map<std::string, int32_t> places;
    for (size_t i = 0; i < forecast.size(); ++i) places[forecast[i].second] = static_cast<int32_t>(i) + 1;
    return places;
}

// How many months from now each group outside the all-time top ten would take to enter it.
static std::map<std::string, int32_t> months_to_top_ten(const desk_month& desk, const pace_table& paces) {
    std::vector<std::pair<double, double>> start;  // points and pace, in the chart's order
    for (const chart_row& row : desk.alltime.rows) {
        const auto pace = paces.find(row.group);
        start.push_back({row.points, pace != paces.end() ? pace->second : 0.0});
    }
    std::map<std::string, int32_t> months;
    std::vector<std::pair<double, size_t>> forecast(start.size());
    // Tries one month after another. With ten groups or fewer nobody is outside the top ten, and
    // the size test also keeps the partial sort and the loop over ten rows within the vector.
    for (int32_t ahead = 1; ahead <= forecast_months && start.size() > 10; ++ahead) {
        for (size_t i = 0; i < start.size(); ++i) forecast[i] = {start[i].first + ahead * start[i].second, i};
        // The ten best; on equal points the earlier place (the name's order within it) goes first.
        std::partial_sort(forecast.begin(), forecast.begin() + 10, forecast.end(), [](const auto& a, const auto& b) {
            // partial_sort does not keep equal elements in order as stable_sort does, so the index
            // has to settle ties.
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        // emplace leaves an existing entry alone, so a group keeps the first month it gets in.
        // With 900 points at 60 a month against a tenth place of 1000 at 30, month 3 gives 1080 to
        // 1090 and month 4 gives 1140 to 1120, so the answer is 4. Groups already in the top ten
        // land here too; group_history sorts them out.
        for (size_t i = 0; i < 10; ++i) months.emplace(desk.alltime.rows[forecast[i].second].group, ahead);
    }
    return months;
}

// A run of months, counted back from this one, in which `holds` is true of the group.
template <typename test>
static int32_t run_to_now(const std::vector<timeline_month>& t, test holds) {
    int32_t run = 0;
    // `i` is one past the month being tested, so the unsigned counter stops at 0 without wrapping.
    for (size_t i = t.size(); i > 0 && holds(t[i - 1]); --i) ++run;
    return run;
}

static void group_history(const desk_month& desk, const std::string& g, const std::map<std::string, int32_t>& december,
                          const std::map<std::string, int32_t>& to_top_ten, std::map<std::string, figure>& out) {
    const std::vector<timeline_month>& t = desk.timeline;
    // `first` and `before` are positions in the timeline, -1 until a month is found.
    int32_t months = 0, year_months = 0, top_ten = 0, wins = 0, led = 0, first = -1, before = -1;
    for (size_t i = 0; i < t.size(); ++i) {
        const int32_t place = place_in(t[i].monthly, g);
        if (place != 0) ++months, first = first < 0 ? static_cast<int32_t>(i) : first;
        // Leaves out the last entry, this month, so `before` ends as the latest earlier month with
        // a chart place.
        if (place != 0 && i + 1 < t.size()) before = static_cast<int32_t>(i);
        if (t[i].year != desk.year) continue;
        // Place 0 means not charted and would pass `<= 10`, hence the test for it.
        year_months += place != 0, top_ten += place != 0 && place <= 10, wins += place == 1;
        led += place_in(t[i].yearly, g) == 1;
    }
    out["months"] = number(months), out["year_months"] = number(year_months), out["year_top_ten"] = number(top_ten);
    out["year_wins"] = number(wins), out["year_months_led"] = number(led);
    out["first_month"] =
        first >= 0 ? text(month_text(t[static_cast<size_t>(first)])) : absent("'" + g + "' has never scored");
    const int32_t streak = run_to_now(t, [&](const timeline_month& m) { return place_in(m.monthly, g) == 1; });
    out["top_streak"] = streak > 0 ? number(streak) : absent("'" + g + "' does not lead the monthly chart");
    const int32_t top_three = run_to_now(t, [&](const timeline_month& m) {
        const int32_t place = place_in(m.alltime, g);
        return place != 0 && place <= 3;
    });
    out["alltime_top_three"] =
        top_three > 0 ? number(top_three) : absent("'" + g + "' is not in the all-time top three");
    const int32_t last = static_cast<int32_t>(t.size()) - 1;
    // The cases go in order: away now, new this month, no pause, and then the pause itself. With
    // this month at position 11 and the last chart before it at 7, positions 8, 9 and 10 were
    // missed: 11 - 7 - 1 = 3.
    out["away"] = place_in(t.back().monthly, g) == 0 ? absent("'" + g + "' is not in the monthly chart")
                  : before < 0                       ? absent("'" + g + "' never scored before")
                  : before == last - 1               ? absent("'" + g + "' was in the previous monthly chart")
                                                     : number(last - before - 1);
    const auto place = december.find(g);
    out["year_forecast_place"] = desk.month == 12 ? absent("the year ends with this month, so its chart is final")
                                 : place != december.end() ? number(place->second)
                                                           : absent("'" + g + "' is not in the yearly chart");
    const auto months_to = to_top_ten.find(g);
    const int32_t alltime_place = place_in(desk.alltime, g);
    // The present place is tested first, because the forecast map also holds groups that are in
    // the top ten today.
    out["alltime_top_ten_in"] =
        alltime_place != 0 && alltime_place <= 10 ? absent("'" + g + "' is in the all-time top ten already")
        : months_to != to_top_ten.end()           ? number(months_to->second)
                                                  : absent("'" + g + "' would not reach the all-time top ten within " +
                                                           std::to_string(forecast_months) + " months at that pace");
}

void add_history_figures(const desk_month& desk, figure_table& table) {
    const bool known = !desk.timeline.empty();
    const figure none = absent("the desk has no history.txt");
    const std::vector<std::string>& month_names = month_figure_names();
    const std::vector<std::string>& group_names = group_figure_names();
    const auto history_names = [](const std::vector<std::string>& names, const std::string& first) {
        // Takes every name from `first` to the end of the list, so the history's figures have to
        // stay together at the end of both name lists, with first_month leading them.
        return std::vector<std::string>(std::find(names.begin(), names.end(), first), names.end());
    };
    // Each history figure still gets an entry, so a section that prints one can be told the reason
    // it is missing.
    if (!known) {
        for (const std::string& name : history_names(month_names, "first_month")) table.month[name] = none;
        for (auto& [group, figures] : table.groups)
            for (const std::string& name : history_names(group_names, "first_month")) figures[name] = none;
        return;
    }
    month_figures(desk, table.month);
    pace_table paces;
    // Groups without points this year get no entry, and the forecasts then take their pace as 0.
    for (const chart_row& row : desk.yearly.rows) paces[row.group] = year_pace(desk, row.group);
    const std::map<std::string, int32_t> december = forecast_places(paces, desk.yearly, 12 - desk.month);
    const std::map<std::string, int32_t> to_top_ten = months_to_top_ten(desk, paces);
    // Fills in the groups the table already has, so the caller must have entered them before this
    // call.
    for (auto& [group, figures] : table.groups) group_history(desk, group, december, to_top_ten, figures);
}

bool release_figure_name(const std::string& name, int32_t& n) {
    const std::string prefix = "release_";
    // The bare prefix is refused too: at least one character has to follow it.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    // `release_25` sets n to 25, while `release_0` is refused since counting starts at the first
    // release.
    return read_count(name.substr(prefix.size()), n) && n > 0;
}

figure release_month_figure(const desk_month& desk, const std::string& group, int32_t n) {
    if (desk.timeline.empty()) return absent("the desk has no history.txt");
    int32_t releases = 0;
    for (const timeline_month& month : desk.timeline) {
        const chart_row* row = find_row(month.monthly, group);
        releases += row != nullptr ? row->releases : 0;
        // The running total decides: with 3, 4 and 5 releases in three months, the 7th falls in
        // the second month (3 + 4) and the 8th in the third.
        if (releases >= n) return text(month_text(month));
    }
    return absent("'" + group + "' has " + std::to_string(releases) + " releases, fewer than " + std::to_string(n));
}
