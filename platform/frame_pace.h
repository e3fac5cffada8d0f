// SPDX-License-Identifier: GPL-2.0-or-later
// The window kit's frame pace: about 60 frames a second on every display, by sleeping to each
// frame's deadline on a high-resolution clock, never by spinning on it.
#pragma once
#include <cstdint>

// interval in seconds; vsync_paces when the present itself waits for a display refresh of
// that interval, so the sleep only catches a vsync that does not block.
void set_frame_pace(double interval, bool vsync_paces);
// Called once a frame after the present: returns at the frame's deadline. A frame later than a
// whole interval starts the pace afresh rather than rushing the next ones.
void keep_frame_pace();
