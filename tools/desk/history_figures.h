// SPDX-License-Identifier: GPL-2.0-or-later
// The figures that need the magazine's history: totals of the year and of all time, the busiest
// and the record month, a group's months in the charts, its streaks and leads, its return after
// a pause, the month of its n-th release and two forecasts made by a stated rule.
#pragma once
#include <cstdint>
#include <string>

#include "tools/desk/figures.h"

// Adds the history's figures of the month and of every group to `table`; without a history
// each is there with the reason it is missing.
void add_history_figures(const desk_month& desk, figure_table& table);

// `release_N`, the month (and year) of a group's N-th release: true for such a name.
bool release_figure_name(const std::string& name, int32_t& n);
figure release_month_figure(const desk_month& desk, const std::string& group, int32_t n);

// The rule the forecasts follow: every group goes on scoring, month after month, its points of
// this year divided by the months from its first month in this year's charts to this one.
double year_pace(const desk_month& desk, const std::string& group);
