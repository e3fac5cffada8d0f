// SPDX-License-Identifier: GPL-2.0-or-later
// The named figures the section sources print: `{name}` for the month, `{name:GROUP}` for a
// group, each with an optional format (`words`, `Words`, `ordinal`).
#pragma once
#include <string>
#include <vector>

#include "tools/desk/desk_month.h"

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
