// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel: issue title, section, tune and composer, and the system time.
#pragma once
#include <string>

// A notice in place of the tune's lines, for a preview of the staff's sources to name a fault
// in them; empty, as it always is in the magazine itself, the panel shows the tune.
extern std::string panel_notice;

void show_panel_notice(const std::string& text);
void draw_status_panel();
