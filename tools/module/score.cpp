// SPDX-License-Identifier: GPL-2.0-or-later
// Where a score's faults are reported: the score's name and the line of the fault.
#include "tools/module/score.h"

#include "tools/common/diagnostics.h"

std::string score_path;

void score_error(int32_t line, const std::string& message) { refuse_line(score_path, line, message); }

void report_score_fault(int32_t line, const std::string& message) { report_fault(score_path, line, message); }
