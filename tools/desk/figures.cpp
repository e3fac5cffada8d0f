// SPDX-License-Identifier: GPL-2.0-or-later
// Working out the named figures from the scored month and the charts.
#include "tools/desk/figures.h"

#include <algorithm>

#include "tools/desk/desk_month.h"
#include "tools/desk/figure_values.h"
#include "tools/desk/number_words.h"
#include "tools/issue/issue_file.h"

// Works out the named figures that the section sources can print and spells them in the formats
// they ask for. make_figures fills one table for the whole month and one for each group in the
// standings, reading the charts, the scored releases and the groups' facts. A figure that cannot
// be given is still entered, with the reason in place of a value. The name lists here also hold
// the figures from the history, which are not worked out in this code, and format_figure turns a
// single figure into its final text.
const std::vector<std::string>& month_figure_names() {
    static const std::vector<std::string> names = {
        "month", "month_number", "year", "issue", "previous_month", "releases", "groups", "firsts", "later", "previews",
        "fixes", "trainers", "docs", "savers", "new_groups", "new_in_chart", "back_groups", "best_release",
        "best_group", "best_points", "leader", "year_leader", "alltime_leader", "year_groups", "year_total_points",
        "alltime_groups", "alltime_total_points",
        // from the history:
        "first_month", "first_issue_groups", "years_running", "year_total_releases", "alltime_total_releases",
        "last_year_groups", "last_year_releases", "last_year_points", "busiest_month", "busiest_releases",
        "record_month", "record_releases"};
    return names;
}

// The chart names come in three sets, plain, year_ and alltime_, which match the prefixes
// group_figures passes to chart_figures. A name changed here must change there too.
const std::vector<std::string>& group_figure_names() {
    static const std::vector<std::string> names = {
        "points", "releases", "place", "move", "firsts", "later", "previews", "fixes", "trainers", "docs", "savers",
        "trainer_points", "docs_points", "saver_points", "best_release", "best_points", "group", "ahead", "behind",
        "year_points", "year_releases", "year_place", "year_move", "year_group", "year_ahead", "year_behind",
        "alltime_points", "alltime_releases", "alltime_place", "alltime_move", "alltime_group", "alltime_ahead",
        "alltime_behind", "members", "board",
        // from the history:
        "first_month", "months", "year_months", "year_top_ten", "year_wins", "top_streak", "year_months_led",
        "alltime_top_three", "away", "year_forecast_place", "alltime_top_ten_in"};
    return names;
}

// format_figure checks a format against this list and then handles each by name, so a new one
// needs an entry here and a branch there.
const std::vector<std::string>& figure_format_names() {
    static const std::vector<std::string> names = {"words", "Words", "ordinal", "nth", "Nth"};
    return names;
}

static std::string joined_groups(const logged_release& r) {
    std::string text;
    // The separator goes before each name but the first, so two groups give "A + B" and one gives
    // just its name.
    for (const std::string& g : r.groups) text += (text.empty() ? "" : " + ") + g;
    return text;
}

// A group's place and move in one chart, its name, and the points between it and its neighbours,
// or why it has none.
static void chart_figures(std::map<std::string, figure>& out, const chart& c, const std::string& group,
                          const std::string& prefix, const std::string& chart_name) {
    // A null row means the group has no points in this chart; the figures that depend on a row
    // then carry the same reason.
    const chart_row* row = find_row(c, group);
    const std::string why = "'" + group + "' is not in the " + chart_name + " chart";
    out[prefix + "place"] = row != nullptr ? number(row->place) : absent(why);
    out[prefix + "move"] = row != nullptr ? text(row->move) : absent(why);
    // The name is known even for a group outside the chart, so this figure is never absent.
    out[prefix + "group"] = text(group);
    // Rows stand in order of place, so place less one is the index. The 0 for a missing row is not
    // used, as both figures below test the row first.
    const size_t i = row != nullptr ? static_cast<size_t>(row->place - 1) : 0;
    // "ahead" is the lead over the row below and "behind" the gap to the row above. With rows of
    // 90, 70 and 55 points the middle group is 15 ahead and 20 behind. The order of the tests
    // keeps the index inside the rows, and in a chart of one row both are absent, each with its
    // own reason.
    out[prefix + "ahead"] = row == nullptr           ? absent(why)
                            : i + 1 == c.rows.size() ? absent("'" + group + "' is last in the " + chart_name + " chart")
                                                     : number(row->points - c.rows[i + 1].points);
    out[prefix + "behind"] = row == nullptr ? absent(why)
                             : i == 0       ? absent("'" + group + "' leads the " + chart_name + " chart")
                                            : number(c.rows[i - 1].points - row->points);
}

// The points the month's releases took from trainers, docs and savers (rules 10, 11).
static void extra_points(std::map<std::string, figure>& out, const group_month& m) {
    int32_t trainer = 0, docs = 0, saver = 0;
    for (const logged_release* r : m.releases) {
        // Previews and fixes add nothing to these three sums, whatever extras they carry.
        if (r->kind != release_kind::release) continue;
        // A broken trainer earns nothing, however many options it has.
        trainer += r->trainer_broken ? 0 : trainer_option_points * r->trainer_options;
        docs += r->docs ? docs_points : 0;
        saver += r->saver ? saver_points : 0;
    }
    out["trainer_points"] = number(trainer), out["docs_points"] = number(docs), out["saver_points"] = number(saver);
}

// Gathers one group's figures. Those for the year and for all time add this month to what the
// standings brought in, the same sums make_charts uses, so they agree with the charts.
static std::map<std::string, figure> group_figures(const desk_month& desk, const group_standing& g) {
    const group_month m = tally_group(desk.releases, g.name);
    std::map<std::string, figure> out;
    const int32_t releases = static_cast<int32_t>(m.releases.size());
    out["points"] = number(m.points), out["releases"] = number(releases);
    out["firsts"] = number(m.firsts), out["later"] = number(m.later), out["previews"] = number(m.previews);
    out["fixes"] = number(m.fixes), out["trainers"] = number(m.trainers), out["docs"] = number(m.docs);
    out["savers"] = number(m.savers);
    extra_points(out, m);
    // A group without a release still gets its zero counts; only the best release and its points
    // are absent, since there is nothing to name.
    const std::string quiet = "'" + g.name + "' has no releases this month";
    out["best_release"] = m.best != nullptr ? text(m.best->title) : absent(quiet);
    out["best_points"] = m.best != nullptr ? number(m.best->points) : absent(quiet);
    out["year_points"] = number(g.year_points + m.points), out["year_releases"] = number(g.year_releases + releases);
    out["alltime_points"] = number(g.alltime_points + m.points);
    out["alltime_releases"] = number(g.alltime_releases + releases);
    // The three calls write the same names into one map, and the prefixes keep them from
    // overwriting each other.
    chart_figures(out, desk.monthly, g.name, "", "monthly");
    chart_figures(out, desk.yearly, g.name, "year_", "yearly");
    chart_figures(out, desk.alltime, g.name, "alltime_", "all-time");
    const group_facts* facts = find_facts(desk.groups, g.name);
    const std::string unknown = "'" + g.name + "' has no line in groups.txt";
    out["members"] = facts != nullptr ? text(members_text(*facts)) : absent(unknown);
    out["board"] = facts != nullptr ? text(facts->board) : absent(unknown);
    return out;
}

static figure leader(const chart& c, const std::string& chart_name) {
    return c.rows.empty() ? absent("the " + chart_name + " chart is empty") : text(c.rows[0].group);
}

figure_table make_figures(const desk_month& desk) {
    figure_table table;
    std::map<std::string, figure>& m = table.month;
    m["month"] = text(month_name(desk.month)), m["year"] = number(desk.year);
    m["month_number"] = number(desk.month);
    m["releases"] = number(static_cast<int32_t>(desk.releases.size()));
    m["groups"] = number(static_cast<int32_t>(desk.monthly.rows.size()));
    // The order must stay that of count_names below, which pairs each count with its figure by
    // index.
    int32_t counts[7] = {0, 0, 0, 0, 0, 0, 0};  // firsts, later, previews, fixes, trainers, docs, savers
    const logged_release* best = nullptr;
    for (const logged_release& r : desk.releases) {
        counts[0] += r.first ? 1 : 0;
        // A release that is not a first counts as later, while previews and fixes have counts of
        // their own.
        counts[1] += r.kind == release_kind::release && !r.first ? 1 : 0;
        counts[2] += r.kind == release_kind::preview ? 1 : 0;
        counts[3] += r.kind == release_kind::fix ? 1 : 0;
        // These last three are counted apart from the kind, so one release can add to several
        // counts at once.
        counts[4] += r.trainer_options > 0 ? 1 : 0;
        counts[5] += r.docs ? 1 : 0;
        counts[6] += r.saver ? 1 : 0;
        // More points win, and on equal points the earlier upload. Both comparisons are strict, so
        // if the times are equal too, the release that stands first in the log stays the best.
        if (best == nullptr || r.points > best->points ||
            (r.points == best->points && upload_time(r) < upload_time(*best)))
            best = &r;
    }
    const char* const count_names[7] = {"firsts", "later", "previews", "fixes", "trainers", "docs", "savers"};
    for (int32_t i = 0; i < 7; ++i) m[count_names[i]] = number(counts[i]);
    int32_t newcomers = 0;
    for (const chart_row& row : desk.monthly.rows) {
        const group_standing* g = find_standing(desk.standings, row.group);
        // A newcomer is in this month's chart and had no all-time points before it. The standings
        // are still the old ones here, so this month's points do not hide it.
        newcomers += g != nullptr && g->alltime_points == 0 ? 1 : 0;
    }
    m["new_groups"] = number(newcomers);
    const std::string none = "the log holds no release";
    m["best_release"] = best != nullptr ? text(best->title) : absent(none);
    m["best_group"] = best != nullptr ? text(joined_groups(*best)) : absent(none);
    m["best_points"] = best != nullptr ? number(best->points) : absent(none);
    int32_t new_in_chart = 0, year_points = 0, alltime_points = 0;
    // "new" means no place in the previous monthly chart, which covers newcomers and groups that
    // return after a gap.
    for (const chart_row& row : desk.monthly.rows) new_in_chart += row.move == "new" ? 1 : 0;
    // A chart leaves out groups with no points, and they would add nothing to these totals.
    for (const chart_row& row : desk.yearly.rows) year_points += row.points;
    for (const chart_row& row : desk.alltime.rows) alltime_points += row.points;
    // Places go only to groups with points, so newcomers had none and are among the new rows; the
    // rest are groups coming back. With 5 new rows and 2 newcomers, 3 are back.
    m["new_in_chart"] = number(new_in_chart), m["back_groups"] = number(new_in_chart - newcomers);
    m["issue"] = desk.number != 0 ? number(desk.number) : absent("the issue's number is not known here");
    // January looks back to December, which plain subtraction would turn into month 0.
    m["previous_month"] = text(month_name(desk.month == 1 ? 12 : desk.month - 1));
    m["year_groups"] = number(static_cast<int32_t>(desk.yearly.rows.size()));
    m["alltime_groups"] = number(static_cast<int32_t>(desk.alltime.rows.size()));
    m["year_total_points"] = number(year_points), m["alltime_total_points"] = number(alltime_points);
    m["leader"] = leader(desk.monthly, "monthly");
    m["year_leader"] = leader(desk.yearly, "yearly");
    m["alltime_leader"] = leader(desk.alltime, "all-time");
    // Quiet groups get a table too, so asking for one of their figures finds a reason and not a
    // missing name.
    for (const group_standing& g : desk.standings.groups) table.groups[g.name] = group_figures(desk, g);
    return table;
}

bool format_figure(const figure& f, const std::string& name, const std::string& format, std::string& out,
                   std::string& why) {
    // Without a format any figure passes. An absent one gives empty text, so a caller has to look
    // at its missing reason itself.
    if (format.empty()) {
        out = f.text;
        return true;
    }
    const std::vector<std::string>& formats = figure_format_names();
    // An unknown format is reported before the kind of figure is looked at, so a misspelt format
    // gets the message that lists the right ones.
    if (std::find(formats.begin(), formats.end(), format) == formats.end()) {
        why = "unknown format '" + format + "'; the formats are words, Words, ordinal, nth and Nth";
        return false;
    }
    // Moves such as "+3" are held as text and are refused here, as are names and absent figures.
    // On either refusal out is left as it was.
    if (!f.is_number) {
        why = "the format " + format + " spells out a number, and " + name + " is not one";
        return false;
    }
    // The format is known to be in the list by now, so exactly one of these lines sets the text.
    if (format == "words") out = number_in_words(f.number);
    if (format == "Words") out = capitalised(number_in_words(f.number));
    if (format == "ordinal") out = ordinal_text(f.number);
    if (format == "nth") out = ordinal_in_words(f.number);
    if (format == "Nth") out = capitalised(ordinal_in_words(f.number));
    return true;
}
