// SPDX-License-Identifier: GPL-2.0-or-later
// The three kinds of figure the desk's tables hold: a number the formats apply to, a text, and
// one this month or group lacks, with the reason.
#pragma once
#include <cstdint>
#include <string>

#include "tools/desk/desk_month.h"

inline figure number(int32_t n) { return {std::to_string(n), true, n, ""}; }
inline figure text(const std::string& t) { return {t, false, 0, ""}; }
inline figure absent(const std::string& why) { return {"", false, 0, why}; }
