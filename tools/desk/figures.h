// SPDX-License-Identifier: GPL-2.0-or-later
// The named figures the section sources print: `{name}` for the month, `{name:GROUP}` for a
// group, each with an optional format (`words`, `Words`, `ordinal`).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct desk_month;

struct figure {
    std::string text;        // as printed without a format: "35", "+3", "Mop Knight +6D"
    bool is_number = false;  // a count or place the formats apply to
    int32_t number = 0;
    std::string missing;  // why this group has no such figure ("" when it has one)
};

struct figure_table {
    std::map<std::string, figure> month;
    std::map<std::string, std::map<std::string, figure>> groups;  // group -> figure name -> figure
};

// The figures' names, in the order score_month lists them.
const std::vector<std::string>& month_figure_names();
const std::vector<std::string>& group_figure_names();
const std::vector<std::string>& figure_format_names();

// Every figure of the month and of each group of the standings.
figure_table make_figures(const desk_month& desk);

// The figure as `format` prints it ("" prints it plainly); false, with the reason in `why`, for an
// unknown format or a number format on text.
bool format_figure(const figure& f, const std::string& name, const std::string& format, std::string& out,
                   std::string& why);
