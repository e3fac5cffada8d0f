// SPDX-License-Identifier: GPL-2.0-or-later
// The modules a music kit mixes, the playing one rising and the leaving ones falling.
#include "platform/xm_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_fade.h"

// A player mixed, and how far its fade has run.
struct mixed_player {
    xmp_context context = nullptr;
    int32_t faded = 0;  // frames of its fade so far; a leaving player is silent from fade_frames on
};

constexpr int32_t leaving_slots = 4;  // a fade lasts a fraction of a callback; keys change tunes once a frame at most

static mixed_player playing;                 // rising, then whole
static mixed_player leaving[leaving_slots];  // falling into silence

xmp_context start_module_player(const uint8_t* image, int32_t length, int32_t rate) {
    xmp_context next = xmp_create_context();
    if (next == nullptr) return nullptr;
    if (xmp_load_module_from_memory(next, image, length) != 0) {
        xmp_free_context(next);
        return nullptr;
    }
    if (xmp_start_player(next, rate, 0) != 0) {
        xmp_release_module(next);
        xmp_free_context(next);
        return nullptr;
    }
    return next;
}

void free_module_player(xmp_context player) {
    xmp_end_player(player);
    xmp_release_module(player);
    xmp_free_context(player);
}

void mix_from(xmp_context player) { playing = mixed_player{player, 0}; }

std::vector<xmp_context> let_playing_leave() {
    std::vector<xmp_context> done;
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
    return done;
}

bool modules_fading() {
    bool fading = false;
    for (const mixed_player& player : leaving)
        fading = fading || (player.context != nullptr && player.faded < fade_frames);
    return fading;
}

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

void mix_modules(int16_t* samples, int32_t frames) {
    if (playing.context == nullptr || xmp_play_buffer(playing.context, samples, frames * 4, 0) != 0) {
        std::memset(samples, 0, static_cast<size_t>(frames) * 4);
    } else if (playing.faded < fade_frames) {
        playing.faded = apply_fade(samples, frames, 2, playing.faded, true);
    }
    for (mixed_player& player : leaving) {
        if (player.context != nullptr) mix_leaving(player, samples, frames);
    }
}
