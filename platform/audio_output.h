// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the default wave output for one of the music kits, and the short fades with which
// their sound starts and ends.
#pragma once
#include <SDL.h>

#include "platform/audio_fade.h"

// A 16-bit 44100 Hz device of the given channels, opened paused; 0 when there is none
// (SDL_GetError then says why).
SDL_AudioDeviceID open_audio_output(int channels, int frames_per_callback, SDL_AudioCallback callback);
