// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the default wave output for one of the music kits, the short fades with which
// their sound starts and ends, and what a desktop shows when no output opens.
#pragma once
#include <SDL.h>

#include "platform/audio_fade.h"

// A 16-bit 44100 Hz device of the given channels, opened paused; 0 when there is none
// (SDL_GetError then says why).
SDL_AudioDeviceID open_audio_output(int channels, int frames_per_callback, SDL_AudioCallback callback);

// What the intro tune's player says on a desktop when no output opens: the two "Error" boxes
// (each of its two output buffers fails to be prepared, and each says so), in front of the
// window, with the reason given. Each waits for its answer.
void show_no_output_boxes(const char* reason);
