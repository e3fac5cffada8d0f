// SPDX-License-Identifier: GPL-2.0-or-later
// The chart desk: the month's release log, the standings the previous issue left and the groups'
// facts, checked and scored by the rules into the three charts and the named figures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/desk/desk_file.h"
#include "tools/desk/desk_month.h"
#include "tools/desk/figures.h"

// The desk files of one month, as read (or made by a test). The history is optional: a desk
// without one has no figures that need it and no check of the standings against it.
struct desk_sources {
    int32_t year = 0, month = 0;  // the month
    int32_t number = 0;           // the number, 0 when not known
    desk_file releases, standings, groups;
    bool has_history = false;
    desk_file history;
};

// Checks and scores the month; every fault of every file is reported.
desk_month score_desk(desk_sources& sources);

// Reads DESK_DIR/releases.txt, standings.txt, groups.txt and, when there, history.txt, and
// scores them for the issue `number` (0: not known) of the month.
desk_month read_desk(const std::string& desk_dir, int32_t year, int32_t month, int32_t number = 0);
