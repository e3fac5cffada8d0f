// SPDX-License-Identifier: GPL-2.0-or-later
// Finding, looking up and formatting the figures of one line.
#include "tools/content/figure_text.h"

#include <algorithm>

#include "tools/common/diagnostics.h"
#include "tools/common/nearest_name.h"
#include "tools/desk/desk.h"
#include "tools/desk/history_figures.h"
#include "tools/issue/source_check.h"

// Replaces the figures in a line by their values. put_figures finds the braces and passes each
// inside to figure_value, which splits it, checks the name, fetches the figure of the month or the
// group and has format_figure write it. group_at_place turns a reference such as #3 into a group's
// name first. The helpers report nothing themselves: they hand the reason back in `why`, and
// put_figures adds file, line and column.
static bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// `#N`: the group at place N of the chart the figure reads (the yearly chart for year_ figures,
// the all-time chart for alltime_ ones, the monthly chart for the rest), or "" with the reason.
static std::string group_at_place(const std::string& name, const std::string& reference, const desk_month& desk,
                                  std::string& why) {
    int32_t place = 0;
    const bool yearly = name.rfind("year_", 0) == 0, alltime = name.rfind("alltime_", 0) == 0;
    const chart& c = yearly ? desk.yearly : alltime ? desk.alltime : desk.monthly;
    const std::string chart_name = yearly ? "yearly" : alltime ? "all-time" : "monthly";
    // Places count from 1 and rows from 0, so #1 reads rows[0] and #0 is refused.
    if (!read_count(reference.substr(1), place) || place == 0) {
        why = "#" + reference.substr(1) + " is no place; write #1, #2 ... for the group at that place";
        return "";
    }
    if (place > static_cast<int32_t>(c.rows.size())) {
        why = "the " + chart_name + " chart has " + std::to_string(c.rows.size()) + " places, so no place " +
              std::to_string(place);
        return "";
    }
    return c.rows[static_cast<size_t>(place - 1)].group;
}

// The value of one figure's inside ("points:Quillmarsh|words"), or "" with the reason in `why`.
static bool figure_value(const std::string& inside, const desk_month& desk, std::string& value, std::string& why) {
    // The format is cut off before the colon is looked for, so a ':' inside the format is not
    // taken for the group's. "points:Quillmarsh|words" gives the name "points", the group
    // "Quillmarsh" and the format "words". Without a '|', bar is npos and call is the whole
    // inside.
    const size_t bar = inside.find('|');
    const std::string call = inside.substr(0, bar);
    const std::string format = bar == std::string::npos ? "" : inside.substr(bar + 1);
    const size_t colon = call.find(':');
    const std::string name = call.substr(0, colon);
    const std::vector<std::string>& month_names = month_figure_names();
    const std::vector<std::string>& group_names = group_figure_names();
    int32_t nth = 0;
    const bool numbered = release_figure_name(name, nth);
    figure f;
    // Unknown names are turned away first, so the messages below can say that a name belongs to
    // the other kind of figure.
    if (!listed(month_names, name) && !listed(group_names, name) && !numbered) {
        std::vector<std::string> all = month_names;
        all.insert(all.end(), group_names.begin(), group_names.end());
        why = "unknown figure '" + name + "'; the nearest is '" + nearest_name(name, all) + "'";
        return false;
    }
    if (colon == std::string::npos) {
        if (!listed(month_names, name)) {
            why = name + " is a figure of a group; write {" + name + ":GROUP}";
            return false;
        }
        // at() throws for a key that is absent, so the desk must hold an entry for each name in
        // month_figure_names, even one without a value.
        f = desk.figures.month.at(name);
    } else {
        std::string group = call.substr(colon + 1);
        if (!listed(group_names, name) && !numbered) {
            why = name + " is a figure of the month; write {" + name + "} without a group";
            return false;
        }
        if (!group.empty() && group[0] == '#') {
            group = group_at_place(name, group, desk, why);
            // `why` is already set by group_at_place here.
            if (group.empty()) return false;
        }
        const auto found = desk.figures.groups.find(group);
        if (found == desk.figures.groups.end()) {
            why = "unknown group '" + group + "'; the nearest in standings.txt is '" +
                  nearest_name(group, standing_names(desk.standings)) + "'";
            return false;
        }
        // Numbered names are worked out from the desk with nth; the others are looked up in the
        // group's own entries.
        f = numbered ? release_month_figure(desk, group, nth) : found->second.at(name);
    }
    // A figure without a value carries the reason in `missing`, which becomes the first half of
    // the message.
    if (!f.missing.empty()) {
        why = f.missing + ", so it has no " + name;
        return false;
    }
    return format_figure(f, name, format, value, why);
}

bool put_figures(const std::string& file, int32_t line, const std::string& text, const desk_month* desk,
                 std::string& out) {
    // Emptied before text is read, so out and text must not be the same string.
    out.clear();
    bool clean = true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        // Columns count characters, not bytes: in "é{x}" the brace is at byte index 2 but in
        // column 2, as é takes two bytes.
        const int32_t column = character_count(text.substr(0, i)) + 1;
        // Tested before the search for '}', so a doubled brace needs no partner: "{{x}" gives
        // "{x}".
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        if (close == std::string::npos) {
            report_fault(file, line, column, "a { without its }; a figure is written {name}, and {{ gives a brace");
            // Nothing shows where the figure would end, so the rest of the line is given up; other
            // faults let the loop go on to the next figure.
            return false;
        }
        const std::string inside = text.substr(i + 1, close - i - 1);
        // Moves to the closing brace before the checks below, so a figure that fails is dropped
        // whole instead of being copied as text.
        i = close;
        if (desk == nullptr) {
            report_fault(file, line, column,
                         "the figure {" + inside + "} needs the chart desk, but the assets have no desk folder");
            clean = false;
            continue;
        }
        if (!desk->sound) continue;  // the desk's own faults are reported already
        std::string value, why;
        if (!figure_value(inside, *desk, value, why)) {
            report_fault(file, line, column, "the figure {" + inside + "}: " + why);
            clean = false;
            continue;
        }
        out += value;
    }
    return clean;
}
