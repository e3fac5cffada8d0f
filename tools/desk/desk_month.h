// SPDX-License-Identifier: GPL-2.0-or-later
// What the chart desk makes of a month: the scored releases, the standings, the groups' facts,
// the three charts and the named figures, as the section sources print them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/desk/charts.h"
#include "tools/desk/groups_file.h"
#include "tools/desk/history_file.h"
#include "tools/desk/release_log.h"
#include "tools/desk/scoring.h"
#include "tools/desk/standings_file.h"
#include "tools/desk/timeline.h"

struct figure {
    std::string text;        // as printed without a format: "35", "+3", "Mop Knight +6D"
    bool is_number = false;  // a count or place the formats apply to
    int32_t number = 0;
    std::string missing;  // why this group has no such figure ("" when it has one)
};

struct figure_table {
    std::map<std::string, figure> month;
    std::map<std::string, std::map<std::string, figure>> groups;  // group -> figure name -> figure
};

// The month as the desk leaves it.
struct desk_month {
    int32_t year = 0, month = 0;
    int32_t number = 0;
    std::vector<logged_release> releases;  // scored, in log order; faulty lines left out
    standings_table standings;
    std::vector<group_facts> groups;
    chart monthly, yearly, alltime;
    history_table history;
    std::vector<timeline_month> timeline;  // the history's issues, then this month
    figure_table figures;
    bool sound = false;  // no fault in the desk files: the tables and figures can be printed
};
