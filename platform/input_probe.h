// SPDX-License-Identifier: GPL-2.0-or-later
// Events as the desktop's window system would send them, for the kit tests: queued in SDL for
// the window kit's next window_update to read, as it reads every other event.
#pragma once

// A turn of the wheel as SDL reports it: its precise size in notches, and whether the system
// flips the direction (natural scrolling), in which case SDL reports the turn the other way.
void push_wheel_event(float precise_notches, bool flipped);
