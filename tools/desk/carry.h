// SPDX-License-Identifier: GPL-2.0-or-later
// The carry: from a month the desk has scored, what the next issue's desk starts from, its
// standings (every group's figures after this month, this month's places, every game released
// so far), the history with this month (and, after a December, the year's final chart)
// appended, an empty log for the next month, and the next issue's file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/issue/issue_file.h"

struct desk_month;

struct carried_desk {
    int32_t number = 0, year = 0, month = 0;  // the next issue and the month it covers
    std::string standings, history, releases, issue_file;
    int32_t groups = 0, earlier_games = 0;  // in the next standings
};

// The next month's texts. `history_lines` and `issue_lines` are this issue's history.txt and
// issue.txt as they stand (the carry keeps their comments); the desk must be sound.
carried_desk carry_desk(const desk_month& desk, const issue_identity& issue,
                        const std::vector<std::string>& history_lines, const std::vector<std::string>& issue_lines);
