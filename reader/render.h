// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing the loaded page: text lines in their colours, rules and bars from heading tags.
#pragma once
#include <cstdint>

extern int32_t rule_phase;  // +14 every reader frame, wrapping; moves the rainbow's colours

void advance_rule_phase();
void render_page(int32_t first_line);
