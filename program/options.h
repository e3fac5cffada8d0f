// SPDX-License-Identifier: GPL-2.0-or-later
// The command line: how the reader wants the magazine started. Without options it starts full
// screen with the intro, then section 1 with its music, as it always has, and writes nothing.
#pragma once
#include <cstdint>

extern bool option_windowed;    // --windowed: a resizable window instead of the whole screen
extern int32_t option_section;  // --section N: the section the reader opens on, 1..section_count; 0 when not given
extern bool option_mute;        // --mute: no intro tune, and the reader starts with the sound off
extern bool option_resume;      // --resume: start where the last such run left off, and keep the place at the end
extern bool option_no_intro;    // --no-intro: no intro and no intro tune, straight to the reader
extern bool option_verbose;     // --verbose: the window's presentation path on the standard error

// Reads the arguments. -1 when the magazine should run; otherwise the exit status, after
// printing the usage or the version (0) or one line naming a mistake and the usage (2).
int32_t read_options(int argc, const char* const* argv);
