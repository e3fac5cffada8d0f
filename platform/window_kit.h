// SPDX-License-Identifier: GPL-2.0-or-later
// What the other kits need of the window kit's window, inside platform/ only.
#pragma once
#include <SDL.h>

// The magazine's window once window_open has made it, else null; dialogs take it as their
// parent so they show in front of it, even when it fills the screen.
SDL_Window* kit_window();
// Blocks until the window has presented its first frame (true), or window_open has failed
// (false), or the given seconds have passed (true: a window that shows nothing for so long,
// minimised perhaps, holds up nothing). Any thread; a kit that would compete with the launch
// for the processor waits here first.
bool wait_for_first_frame(double seconds);
