// SPDX-License-Identifier: GPL-2.0-or-later
// assets/desk/releases.txt: the month's release log, one release a line, read and checked
// column by column.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/desk/desk_file.h"

enum class release_kind { release, preview, fix };

constexpr int32_t most_trainer_options = 99;  // the trainer column's largest count

// One logged release, and what the scoring makes of it.
struct logged_release {
    int32_t line = 0;                 // in releases.txt
    int32_t day = 0;                  // of the month, 1..31
    int32_t minute = 0;               // of the day, 0..1439
    std::vector<std::string> groups;  // one, or several for a joint release
    std::string game;
    release_kind kind = release_kind::release;
    int32_t trainer_options = 0;  // 0: no trainer
    bool trainer_broken = false;  // `6!`: an option does not work, no trainer points (rule 10)
    bool docs = false, saver = false;
    std::string note;
    // Set by the scoring:
    bool first = false;  // the game's first release (rules 6, 39)
    int32_t points = 0;
    std::string title;  // as the tables print it: "Mop Knight +6D", "Eelgrass Preview"
};

constexpr int32_t longest_title = 51;  // the release tables' title field, with two dots at least

// The upload's place in time within the month, in minutes, for ordering.
int32_t upload_time(const logged_release& r);
std::string upload_text(const logged_release& r, int32_t year, int32_t month);  // "02.09.08 14:37"

// Reads the log of the month; each faulty line is reported and left out. Every group
// must be one of `known_groups` (standings.txt's).
std::vector<logged_release> read_release_log(desk_file& file, int32_t year, int32_t month,
                                             const std::vector<std::string>& known_groups);
