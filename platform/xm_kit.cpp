// SPDX-License-Identifier: GPL-2.0-or-later
// The XM kit over libxmp: one stereo SDL audio device that mixes the playing module. A module
// that starts rises from silence and one that stops falls into it over a few milliseconds, the
// old one beside the new one for that while, so a tune change or the speaker never clicks.
#include <SDL.h>
#include <xmp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"

// A player the callback mixes, and how far its fade has run.
struct mixed_player {
    xmp_context context = nullptr;
    int32_t faded = 0;  // frames of its fade so far; a leaving player is silent from fade_frames on
};

constexpr int32_t leaving_slots = 4;  // a fade lasts a fraction of a callback; keys change tunes once a frame at most

static SDL_AudioDeviceID xm_device = 0;      // the stereo device, opened by the first module
static mixed_player playing;                 // rising, then whole; read by the callback only under the device lock
static mixed_player leaving[leaving_slots];  // falling into silence; likewise
static bool exit_fade_registered = false;    // the device fades out before the process ends

// Adds a leaving player's next frames of its fade into the mix, saturating.
static void mix_leaving(mixed_player& player, int16_t* mix, int32_t frames) {
    int16_t part[fade_frames * 2];
    const int32_t count = std::min(frames, fade_frames - player.faded);
    if (count <= 0) return;
    if (xmp_play_buffer(player.context, part, count * 4, 0) != 0) std::memset(part, 0, sizeof part);
    player.faded = apply_fade(part, count, 2, player.faded, false);
    for (int32_t i = 0; i < count * 2; ++i) {
        mix[i] = static_cast<int16_t>(std::clamp(mix[i] + part[i], -32768, 32767));
    }
}

static void mix_into(uint8_t* stream, int32_t bytes) {
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int32_t frames = bytes / 4;
    if (playing.context == nullptr || xmp_play_buffer(playing.context, stream, bytes, 0) != 0) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
    } else if (playing.faded < fade_frames) {
        playing.faded = apply_fade(samples, frames, 2, playing.faded, true);
    }
    for (mixed_player& player : leaving) {
        if (player.context != nullptr) mix_leaving(player, samples, frames);
    }
}

static void xm_callback(void*, Uint8* stream, int bytes) { mix_into(stream, bytes); }

static void free_player(xmp_context context) {
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
}

static void lock_device() {
    if (xm_device != 0) SDL_LockAudioDevice(xm_device);
}
static void unlock_device() {
    if (xm_device != 0) SDL_UnlockAudioDevice(xm_device);
}

// The playing module leaves to fade out, and players whose fade is over are taken back; they
// are freed outside the lock, so the callback never waits on more than a few assignments.
static void let_playing_leave() {
    std::vector<xmp_context> done;
    lock_device();
    for (mixed_player& player : leaving) {
        if (player.context != nullptr && player.faded >= fade_frames) {
            done.push_back(player.context);
            player = mixed_player{};
        }
    }
    if (playing.context != nullptr) {
        // With every slot still fading, the one furthest on gives way.
        mixed_player* slot =
            std::max_element(std::begin(leaving), std::end(leaving), [](const mixed_player& a, const mixed_player& b) {
                return (a.context == nullptr ? fade_frames + 1 : a.faded) <
                       (b.context == nullptr ? fade_frames + 1 : b.faded);
            });
        if (slot->context != nullptr) done.push_back(slot->context);
        // A module still rising falls from where it has got to, not from full.
        *slot = mixed_player{playing.context, playing.faded < fade_frames ? fade_frames - playing.faded : 0};
        playing = mixed_player{};
    }
    unlock_device();
    for (xmp_context context : done) free_player(context);
}

// What plays when the process ends falls silent first, and has time to be heard doing so:
// closing the device waits for what it was given.
static void fade_out_at_exit() {
    let_playing_leave();
    for (int32_t waited = 0; waited < 200; waited += 5) {
        lock_device();
        bool fading = false;
        for (const mixed_player& player : leaving)
            fading = fading || (player.context != nullptr && player.faded < fade_frames);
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
    let_playing_leave();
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
    lock_device();
    playing = mixed_player{next, 0};
    unlock_device();
    return 1;
}

void xm_render(int16_t* samples, int32_t frames) {
    lock_device();
    mix_into(reinterpret_cast<uint8_t*>(samples), frames * 4);
    unlock_device();
}
