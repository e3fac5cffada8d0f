// SPDX-License-Identifier: GPL-2.0-or-later
// The scoring rules (6-26, 39) applied to a month's log: firsts, later releases, previews and
// fixes, with the checks that need the whole log.
#pragma once
#include <string>
#include <vector>

#include "tools/desk/release_log.h"

// Scoring's points, as the Rules section prints them.
constexpr int32_t first_release_points = 30;
constexpr int32_t later_release_points = 10;
constexpr int32_t preview_points = 12;
constexpr int32_t fix_points = 6;
constexpr int32_t trainer_option_points = 2;
constexpr int32_t docs_points = 4;
constexpr int32_t saver_points = 3;
constexpr int32_t fixes_per_release = 2;

// Checks the log as a whole (duplicates, fixes, previews, titles), reports each fault at its
// line and leaves the faulty releases out; the rest get `first`, `points` and `title`.
void score_releases(const std::string& path, std::vector<logged_release>& log,
                    const std::vector<std::string>& earlier_games);

// What the month's log gives one group: its releases by upload time (joint ones included) and
// their tallies.
struct group_month {
    std::vector<const logged_release*> releases;
    int32_t points = 0, firsts = 0, later = 0, previews = 0, fixes = 0;
    int32_t trainers = 0, docs = 0, savers = 0;  // releases with a trainer (working or not), docs, a saver
    const logged_release* best = nullptr;        // most points; the earliest upload on a tie
};
group_month tally_group(const std::vector<logged_release>& log, const std::string& group);
