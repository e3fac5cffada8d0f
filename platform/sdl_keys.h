// SPDX-License-Identifier: GPL-2.0-or-later
// Key states tracked from SDL's key events, read the way an asynchronous key-state query is.
#pragma once
#include <cstdint>

// The virtual key of an SDL key code, or -1 for keys the program never asks about.
int32_t virtual_key_of(int32_t sdl_key);
// One key event: down or up, and whether it is the keyboard's auto-repeat.
void note_key_event(int32_t sdl_key, bool down, bool repeat);
