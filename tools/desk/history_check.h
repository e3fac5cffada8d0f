// SPDX-License-Identifier: GPL-2.0-or-later
// The history against the standings: the year's and all time's figures of every group are the
// sums of its rows, and the previous issue's monthly places are the history's last chart.
#pragma once
#include <cstdint>

#include "tools/desk/history_file.h"
#include "tools/desk/standings_file.h"

// Reports every disagreement at its line. `number` is this (0 when unknown), `year` and
// `month` the month it covers.
void check_history(const history_table& history, const standings_table& standings, const std::string& standings_path,
                   int32_t number, int32_t year, int32_t month);
