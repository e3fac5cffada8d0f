// SPDX-License-Identifier: GPL-2.0-or-later
// score_month: scores the month's release log for the staff, printing the releases as scored,
// the named figures and the three charts.
#include <cstdio>
#include <string>

#include "tools/common/diagnostics.h"
#include "tools/common/tool_call.h"
#include "tools/desk/desk.h"
#include "tools/desk/history_figures.h"
#include "tools/issue/issue_file.h"

// Prints a month's scored releases, figures and charts as plain text. main reads the issue's
// identity, passes its year, month and number to read_desk, and hands the resulting desk_month to
// the print functions, which only read it. The fault count is checked after each of the two
// reading steps and before the first print, so a fault found in reading leaves stdout empty.
static const tool_description tool = {
    "score_month", "ASSETS_DIR",
    "Reads the issue's month from ASSETS_DIR/issue.txt and the chart desk's files releases.txt,\n"
    "standings.txt and groups.txt in ASSETS_DIR/desk, scores every release by the rules and prints\n"
    "the releases as scored, every named figure the section sources can print, and the monthly,\n"
    "yearly and all-time charts. Every fault is printed as file:line: message; any fault means\n"
    "status 1 and nothing printed on stdout.\n"};

// The text is written by its length and not used as a format, so a % in a title or group name
// prints as it is.
static void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

static std::string padded(const std::string& text, size_t width) {
    // Text wider than the column is kept whole, which pushes the rest of the line to the right
    // instead of losing part of a name.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

static std::string groups_text(const logged_release& r) {
    std::string text;
    for (const std::string& g : r.groups) text += (text.empty() ? "" : " + ") + g;
    return text;
}

static void print_releases(const desk_month& desk) {
    print("The releases as scored, in the log's order\n");
    for (const logged_release& r : desk.releases) {
        // The first flag is consulted only for plain releases; previews and fixes print their kind
        // whatever the flag says.
        const char* kind = r.kind == release_kind::preview ? "preview"
                           : r.kind == release_kind::fix   ? "fix"
                           : r.first                       ? "first"
                                                           : "later";
        char points[8];
        // Points are set flush right in four places, so 7 prints as three blanks and the digit;
        // the buffer holds seven characters and the terminator.
        std::snprintf(points, sizeof points, "%4d", static_cast<int>(r.points));
        print("  line " + padded(std::to_string(r.line), 5) + upload_text(r, desk.year, desk.month) + "  " +
              padded(groups_text(r), 30) + " " + padded(r.title, 40) + " " + padded(kind, 8) + points + "\n");
    }
}

static std::string figure_line(const std::string& call, const figure& f) {
    // A non-empty missing text stands for a figure without a value, and is printed in its place.
    return "  " + padded(call, 40) + " " + (f.missing.empty() ? f.text : "(none: " + f.missing + ")") + "\n";
}

static void print_figures(const desk_month& desk) {
    print("\nThe figures of the month\n");
    // at() throws when a name is not in the map, so every name in month_figure_names, and below in
    // group_figure_names, must have its figure in the desk.
    for (const std::string& name : month_figure_names())
        print(figure_line("{" + name + "}", desk.figures.month.at(name)));
    for (const auto& [group, figures] : desk.figures.groups) {
        print("\nThe figures of " + group + "\n");
        for (const std::string& name : group_figure_names())
            print(figure_line("{" + name + ":" + group + "}", figures.at(name)));
        // The month of every hundredth release, as {release_100:GROUP} and so on print it.
        std::string hundreds;
        // The loop has no upper bound of its own and ends at the first hundred without a figure. A
        // group with figures for 100 and 200 but not 300 gets both on one line, joined by a comma;
        // a group without a figure for 100 gets no line.
        for (int32_t n = 100;; n += 100) {
            const figure f = release_month_figure(desk, group, n);
            if (!f.missing.empty()) break;
            hundreds += (hundreds.empty() ? "" : ", ") + std::to_string(n) + ": " + f.text;
        }
        if (!hundreds.empty()) print(figure_line("{release_N:" + group + "}", {hundreds, false, 0, ""}));
    }
}

static void print_chart(const char* title, const chart& c) {
    // The chart's lines arrive already laid out, so this heading has to be kept in step with their
    // column widths by hand.
    print(std::string("\n") + title + "\n Pos.  Group" + std::string(34, ' ') + "Points  Releases   Move\n");
    for (const std::string& line : c.lines) print(line + "\n");
}

int main(int argc, char** argv) {
    int status = 0;
    // Exactly one argument is accepted, which is what lets argv[1] be used below. When the call
    // has been answered here, the program ends with the status set by it.
    if (call_answered(tool, argc, argv, 1, 1, status)) return status;
    const std::string assets = argv[1];
    const issue_identity issue = read_issue_file(assets + "/issue.txt");
    // The desk is read for the issue's year, month and number, so a faulty issue.txt ends the run
    // before wrong values can raise misleading faults in the log.
    if (fault_count() != 0) return finish_run();
    const desk_month desk = read_desk(assets + "/desk", issue.year, issue.month, issue.number);
    if (fault_count() != 0) return finish_run();
    print(month_name(issue.month) + " " + std::to_string(issue.year) + ": " + std::to_string(desk.releases.size()) +
          " releases by " + std::to_string(desk.monthly.rows.size()) + " groups\n\n");
    print_releases(desk);
    print_figures(desk);
    print_chart("The monthly chart", desk.monthly);
    print_chart("The yearly chart", desk.yearly);
    print_chart("The all-time chart", desk.alltime);
    return finish_run();
}
