// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's place beyond the frame: where a window kit can show it (the web page's address,
// its title and its text layer follow the section and the line on top), and the sections asked
// for from there (an address opened, Back and Forward), which open as their buttons would.
#pragma once

void open_asked_section();  // start-up: a section the window asks for is the one the reader opens on
void follow_address();      // once a reader frame, after the keys
