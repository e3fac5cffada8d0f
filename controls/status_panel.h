// The status panel: issue title, section, tune and composer, and the system time.
#pragma once

void draw_status_panel();
