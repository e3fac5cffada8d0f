// SPDX-License-Identifier: GPL-2.0-or-later
// assets/desk/standings.txt: what the previous issue left, per group, and the games first
// released in earlier months.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/desk/desk_file.h"

// One group's line: its points and releases before this month, and its places in the previous
// issue's charts (0 where it was not in that table, written `-`).
struct group_standing {
    int32_t line = 0;
    std::string name;
    int32_t year_points = 0, year_releases = 0;
    int32_t alltime_points = 0, alltime_releases = 0;
    int32_t monthly_place = 0, yearly_place = 0, alltime_place = 0;
};

struct standings_table {
    std::vector<group_standing> groups;      // in file order
    std::vector<std::string> earlier_games;  // `earlier: GAME`
};

constexpr int32_t longest_group_name = 24;  // what the charts' rows and section 5's summary hold

// Reads and checks the file for the month (1..12); every fault is reported.
standings_table read_standings(desk_file& file, int32_t month);

// The group's standing, or nullptr when the table has no line for it.
const group_standing* find_standing(const standings_table& table, const std::string& name);
std::vector<std::string> standing_names(const standings_table& table);

// The message for a group the standings lack: a slip of the keys when a known name is close, a
// missing line otherwise. `lines` > 1 says on how many lines of its file the name stands.
std::string unknown_group_text(const std::string& group, const std::vector<std::string>& known, int32_t lines = 1);
