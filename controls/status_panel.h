// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel: issue title, section, tune and composer, and the system time.
#pragma once
#include <cstdint>
#include <string>

// A notice in place of the tune's lines, for a preview of the staff's sources to name a fault
// in them; empty, as it always is in the magazine itself, the panel shows the tune.
extern std::string panel_notice;
extern int32_t panel_notice_count;  // how many faults the notice stands for, 1 or more; set with it

// The notice wrapped at word ends over the three rows; a longer one ends its third row with
// "..." (the preview scrolls it whole along the ticker). `count` > 1 names how many there are.
void show_panel_notice(const std::string& text, int32_t count = 1);
void draw_status_panel();
