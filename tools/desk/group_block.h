// SPDX-License-Identifier: GPL-2.0-or-later
// A group's block of the group release stats (section 5): its release table, the summary line,
// members and board, and a line of its month's figures, with the colour tags they need.
#pragma once
#include <string>
#include <vector>

struct desk_month;

// The block's lines (UTF-8), for a group of the monthly chart that has a line in groups.txt.
std::vector<std::string> group_block_lines(const desk_month& desk, const std::string& group);

// "   Members: Crumpet, Fenwick  ·  Home board: Marsh Gas BBS"
std::string members_line(const std::string& members, const std::string& board);
