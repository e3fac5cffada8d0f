// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse, the wheel and the typed text as a window kit notes them from its events, kept
// for the program's queries in platform.h.
#pragma once
#include <cstdint>

void note_typed_text(const char* text);          // UTF-8, added to what the program has not read yet
void note_mouse_position(int32_t x, int32_t y);  // frame pixels, 0..799 and 0..599
void note_left_button(bool down);
// A turn of the wheel in notches, + away from the user and - towards: whole ones from a mouse's
// wheel, parts of one from a touchpad or a finger, which add up to whole notches by their size.
void note_wheel_motion(double notches);
