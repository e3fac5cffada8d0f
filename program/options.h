// SPDX-License-Identifier: GPL-2.0-or-later
// The command line: how the reader wants the magazine started. Without options it starts full
// screen on section 1 with its music, as it always has.
#pragma once
#include <cstdint>

extern bool option_windowed;    // --windowed: a resizable window instead of the whole screen
extern int32_t option_section;  // --section N: the section the reader opens on, 1..13
extern bool option_mute;        // --mute: no intro tune, and the reader starts with the sound off
extern bool option_verbose;     // --verbose: the window's presentation path on the standard error

// Reads the arguments. -1 when the magazine should run; otherwise the exit status, after
// printing the usage or the version (0) or one line naming a mistake and the usage (2).
int32_t read_options(int argc, const char* const* argv);
