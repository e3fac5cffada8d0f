// SPDX-License-Identifier: GPL-2.0-or-later
// The XM kit over libxmp: one stereo SDL audio device that mixes the playing module.
#include <SDL.h>
#include <xmp.h>

#include <cstring>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"

static SDL_AudioDeviceID xm_device = 0;        // the stereo device, opened by the first module
static xmp_context playing_context = nullptr;  // read by the callback only under the device lock

static void mix_into(uint8_t* stream, int32_t bytes) {
    if (playing_context == nullptr || xmp_play_buffer(playing_context, stream, bytes, 0) != 0) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
    }
}

static void xm_callback(void*, Uint8* stream, int bytes) { mix_into(stream, bytes); }

static bool open_xm_device() {
    if (xm_device != 0) return true;
    xm_device = open_audio_output(2, 1024, xm_callback);
    if (xm_device == 0) return false;
    SDL_PauseAudioDevice(xm_device, 0);
    return true;
}

// The old player leaves under the lock; freeing it happens outside, so the callback never
// waits on more than a pointer swap.
static void swap_playing_context(xmp_context next) {
    xmp_context old = playing_context;
    if (xm_device != 0) SDL_LockAudioDevice(xm_device);
    playing_context = next;
    if (xm_device != 0) SDL_UnlockAudioDevice(xm_device);
    if (old != nullptr) {
        xmp_end_player(old);
        xmp_release_module(old);
        xmp_free_context(old);
    }
}

int32_t xm_play(const uint8_t* image, int32_t length, int32_t flags) {
    swap_playing_context(nullptr);
    if (image == nullptr || flags != 1 || length <= 0 || !open_xm_device()) return 0;
    // Loading and starting happen on a context the callback cannot see yet.
    xmp_context next = xmp_create_context();
    if (next == nullptr) return 0;
    if (xmp_load_module_from_memory(next, image, length) != 0) {
        xmp_free_context(next);
        return 0;
    }
    if (xmp_start_player(next, 44100, 0) != 0) {
        xmp_release_module(next);
        xmp_free_context(next);
        return 0;
    }
    swap_playing_context(next);
    return 1;
}

void xm_render(int16_t* samples, int32_t frames) {
    if (xm_device != 0) SDL_LockAudioDevice(xm_device);
    mix_into(reinterpret_cast<uint8_t*>(samples), frames * 4);
    if (xm_device != 0) SDL_UnlockAudioDevice(xm_device);
}
