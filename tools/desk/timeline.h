// SPDX-License-Identifier: GPL-2.0-or-later
// The chart month by month: every issue of the history and then this month, each with its
// monthly chart and the yearly and all-time charts as they stood after it.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/desk/charts.h"
#include "tools/desk/history_file.h"

struct timeline_month {
    int32_t number = 0;           // the number, 0 when unknown
    int32_t year = 0, month = 0;  // the month its charts cover
    int32_t releases = 0;         // the month's releases, a joint release once
    chart monthly, yearly, alltime;
};

// The history's issues, then this month's charts as the desk scored them. The yearly chart
// starts afresh with every January.
std::vector<timeline_month> make_timeline(const history_table& history, int32_t number, int32_t year, int32_t month,
                                          int32_t releases, const chart& monthly, const chart& yearly,
                                          const chart& alltime);

// The group's place in the chart, 0 when it is not there.
int32_t place_in(const chart& c, const std::string& group);
