// SPDX-License-Identifier: GPL-2.0-or-later
// The XM kit over libxmp: one stereo SDL audio device that mixes the playing module. A module
// that starts rises from silence and one that stops falls into it over a few milliseconds, the
// old one beside the new one for that while, so a tune change or the speaker never clicks.
#include <SDL.h>
#include <xmp.h>

#include <cstdlib>
#include <vector>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"
#include "platform/xm_mixer.h"

static SDL_AudioDeviceID xm_device = 0;    // the stereo device, opened by the first module
static bool exit_fade_registered = false;  // the device fades out before the process ends

// The mixer's players are read by the callback only under the device lock.
static void xm_callback(void*, Uint8* stream, int bytes) { mix_modules(reinterpret_cast<int16_t*>(stream), bytes / 4); }

static void lock_device() {
    if (xm_device != 0) SDL_LockAudioDevice(xm_device);
}
static void unlock_device() {
    if (xm_device != 0) SDL_UnlockAudioDevice(xm_device);
}

// Players whose fade is over are freed outside the lock, so the callback never waits on more
// than a few assignments.
static void leave_and_free() {
    lock_device();
    const std::vector<xmp_context> done = let_playing_leave();
    unlock_device();
    for (xmp_context player : done) free_module_player(player);
}

// What plays when the process ends falls silent first, and has time to be heard doing so:
// closing the device waits for what it was given.
static void fade_out_at_exit() {
    leave_and_free();
    for (int32_t waited = 0; waited < 200; waited += 5) {
        lock_device();
        const bool fading = modules_fading();
        unlock_device();
        if (!fading) break;
        SDL_Delay(5);
    }
    SDL_CloseAudioDevice(xm_device);
    xm_device = 0;
}

static bool open_xm_device() {
    if (xm_device != 0) return true;
    xm_device = open_audio_output(2, 1024, xm_callback);
    if (xm_device == 0) return false;
    if (!exit_fade_registered) exit_fade_registered = std::atexit(fade_out_at_exit) == 0;
    SDL_PauseAudioDevice(xm_device, 0);
    return true;
}

int32_t xm_play(const uint8_t* image, int32_t length, int32_t flags) {
    leave_and_free();
    if (image == nullptr || flags != 1 || length <= 0 || !open_xm_device()) return 0;
    // Loading and starting happen on a player the callback cannot see yet.
    xmp_context next = start_module_player(image, length, 44100);
    if (next == nullptr) return 0;
    lock_device();
    mix_from(next);
    unlock_device();
    return 1;
}

void xm_render(int16_t* samples, int32_t frames) {
    lock_device();
    mix_modules(samples, frames);
    unlock_device();
}
