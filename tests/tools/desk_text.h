// SPDX-License-Identifier: GPL-2.0-or-later
// What the desk's tests read their results through: a written text as lines, a chart as rows.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "tools/desk/charts.h"

namespace desk_text {

// The text's lines without their line ends, as a desk file holds them.
inline std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "Pickle Forge 118 5 +1": a chart's rows with their points, releases and moves.
inline std::vector<std::string> rows_of(const chart& c) {
    std::vector<std::string> rows;
    for (const chart_row& row : c.rows)
        rows.push_back(row.group + " " + std::to_string(row.points) + " " + std::to_string(row.releases) + " " +
                       row.move);
    return rows;
}

}  // namespace desk_text
