// SPDX-License-Identifier: GPL-2.0-or-later
// The three charts (rules 42-44): who is in each, their order, places and moves, and the rows
// as sections 2, 6 and 9 print them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A group's figures for one chart and its place in the previous issue's (0: not there).
struct chart_entry {
    std::string group;
    int32_t points = 0, releases = 0;
    int32_t previous_place = 0;
};

struct chart_row {
    std::string group;
    int32_t place = 0;
    int32_t points = 0, releases = 0;
    std::string move;  // "=", "+3", "-2" or "new"
};

struct chart {
    std::vector<chart_row> rows;           // best first
    std::vector<std::string> lines;        // the rows as printed, UTF-8 (none when not asked for)
    std::map<std::string, size_t> row_of;  // group -> its index in rows, for find_row
};

// Rule 42's order, which every chart keeps: more points first, then fewer releases, then the
// name in alphabetical order (capitals not counted, then byte order).
bool ranks_above(const chart_entry& a, const chart_entry& b);

// The entries with points, ordered by rule 42, with their places and moves; `printed` false
// leaves the lines out (the history's month-by-month charts are never printed).
chart make_chart(const std::vector<chart_entry>& entries, bool printed = true);

// The group's row, or nullptr when it is not in the chart.
const chart_row* find_row(const chart& c, const std::string& group);

// "   1.  Quillmarsh ...........................    782        25      ="
std::string chart_row_text(const chart_row& row);
