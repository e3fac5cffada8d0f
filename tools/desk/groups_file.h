// SPDX-License-Identifier: GPL-2.0-or-later
// assets/desk/groups.txt: the facts about each group that the pages print.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/desk/desk_file.h"

struct group_facts {
    int32_t line = 0;
    std::string name;
    std::vector<std::string> members;
    std::string board;
};

// Reads `GROUP | members: NAME, NAME, ... | board: BOARD NAME` lines; every group must be one
// of `known_groups`. Faults are reported.
std::vector<group_facts> read_group_facts(desk_file& file, const std::vector<std::string>& known_groups);

const group_facts* find_facts(const std::vector<group_facts>& groups, const std::string& name);
std::string members_text(const group_facts& facts);  // "Crumpet, Fenwick, Oddsock"
