// SPDX-License-Identifier: GPL-2.0-or-later
// assets/desk/history.txt: the magazine's history, one record per published issue with its
// monthly chart, and the final yearly chart of every year that has ended.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/desk/desk_file.h"
#include "tools/desk/scoring.h"

// One group's row of a record: its place in that chart, points and releases.
struct history_row {
    int32_t line = 0;
    int32_t place = 0;
    std::string group;
    int32_t points = 0, releases = 0;
};

// `issue N | YYYY-MM | G groups, R releases, P points` and its monthly chart, or
// `year YYYY | G groups, R releases, P points` and that year's final yearly chart.
struct history_record {
    int32_t line = 0;
    int32_t number = 0;                            // the issue's number; 0 for a year's record
    int32_t year = 0, month = 0;                   // month 0 for a year's record
    int32_t groups = 0, releases = 0, points = 0;  // as written; releases count a joint release once
    std::vector<history_row> rows;                 // place 1 first
    bool whole = true;                             // no row refused: the totals can be checked
};

struct history_table {
    bool present = false;  // the desk has a history.txt
    std::string path;
    std::vector<history_record> issues;  // in the file's order, which is the issues' order
    std::vector<history_record> years;
};

// The points a release can score at the least (a fix) and at the most (a first with 99
// working trainer options, docs and a saver), which bound a row's points per release.
constexpr int32_t least_release_points = fix_points;
constexpr int32_t most_release_points =
    first_release_points + most_trainer_options * trainer_option_points + docs_points + saver_points;

// Reads the file and checks it on its own: the form of every line, records in the order of
// the issues, each chart's places in the order of the rules, the totals, and each finished
// year's record against its issues. Every fault is reported.
history_table read_history(desk_file& file);

// The text of a record as the file writes it, header and rows, each line ending in '\n'.
std::string history_record_text(const history_record& record);

// The record's row of the group, or nullptr.
const history_row* find_history_row(const history_record& record, const std::string& group);
