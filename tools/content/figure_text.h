// SPDX-License-Identifier: GPL-2.0-or-later
// The named figures in a section line: `{name}`, `{name:GROUP}`, `{name|format}`, and `{{` for a
// brace of its own.
#pragma once
#include <cstdint>
#include <string>

struct desk_month;

// The line with every figure replaced by its value from the desk. A figure without a desk
// folder (desk nullptr), an unknown figure, group or format, and a figure the group lacks are
// faults at the figure's column; false when any was reported. With a desk that has faults of its
// own, figures are left empty without more faults.
bool put_figures(const std::string& file, int32_t line, const std::string& text, const desk_month* desk,
                 std::string& out);
