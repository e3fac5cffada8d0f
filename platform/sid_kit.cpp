// SPDX-License-Identifier: GPL-2.0-or-later
// The PSID kit over libsidplayfp (reSIDfp), loaded as the SID engine module for as long as a
// tune may play: a mono SDL audio device, opened paused. The chip is made on a thread of the
// kit's own once the window shows its first frame, and the tune is loaded into it off the
// program thread, so neither holds up the launch; until the engine is handed to the audio
// callback, the device plays silence. The tune rises from silence when it starts and falls into
// it before the device closes, so the hand-over to the reader's music never clicks. sid_stop
// closes the device and unloads the module, tables and all.
#include <SDL.h>

#include <cstring>
#include <future>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"
#include "platform/sid_library.h"
#include "platform/window_kit.h"

static SDL_AudioDeviceID sid_device = 0;        // the mono device, open from sid_start to sid_stop
static std::future<sid_engine*> prepared_chip;  // made by sid_prepare; taken by the next tune
static std::future<void> tune_loading;          // loads the tune, then hands the engine over
static sid_engine* kit_engine = nullptr;        // used by the callback only under the device lock
static bool sid_playing = false;                // an engine is handed over and has not crashed
static int32_t sid_faded = 0;                   // frames of the tune's fade so far, under the device lock
static bool sid_leaving = false;                // the fade falls: sid_stop waits for it to end
static bool sid_running = false;                // resumed: the callback is rendering

// A smaller buffer than most would take: closing the device waits two of them for the sound to
// drain, and the hand-over waits for that besides the tune's fade.
constexpr int32_t sid_callback_frames = 1024;

static void mix_into(int16_t* samples, int32_t count) {
    if (!sid_playing || kit_engine == nullptr) {
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        return;
    }
    if (sid_leaving && sid_faded >= fade_frames) {
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        return;
    }
    if (!play_library_tune(kit_engine, samples, count)) {
        // A crashed tune leaves the buffer unwritten; silence, not noise.
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        sid_playing = false;
        return;
    }
    if (sid_leaving || sid_faded < fade_frames) sid_faded = apply_fade(samples, count, 1, sid_faded, !sid_leaving);
}

static void sid_callback(void*, Uint8* stream, int bytes) { mix_into(reinterpret_cast<int16_t*>(stream), bytes / 2); }

static sid_engine* made_chip() { return open_sid_library() ? make_library_chip() : nullptr; }

// Making the chip takes half a second of the processor, so it waits for the first frame: on a
// machine of one core, or a busy one, it would otherwise hold the launch up by a good part of
// that. Without a window there is nothing to play to.
static sid_engine* made_chip_after_launch() { return wait_for_first_frame(1.0) ? made_chip() : nullptr; }

void sid_prepare() {
    if (!prepared_chip.valid()) prepared_chip = std::async(std::launch::async, made_chip_after_launch);
}

// The image is compiled into the program, so it outlives the loading.
static void load_and_hand_over(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_engine* engine = prepared_chip.valid() ? prepared_chip.get() : made_chip();
    if (engine == nullptr) return;
    if (!load_library_tune(engine, image, length, sub_tune, false)) {
        close_library_chip(engine);
        return;
    }
    SDL_LockAudioDevice(sid_device);
    kit_engine = engine;
    sid_playing = true;
    sid_faded = 0;
    SDL_UnlockAudioDevice(sid_device);
}

// The tune falls silent in the callbacks that follow, within one buffer; a stalled device is
// not waited for long.
static void fade_out() {
    SDL_LockAudioDevice(sid_device);
    const bool sounding = sid_playing && sid_running;
    if (sounding) {
        // A tune still rising falls from where it has got to, not from full.
        sid_leaving = true;
        sid_faded = sid_faded < fade_frames ? fade_frames - sid_faded : 0;
    }
    SDL_UnlockAudioDevice(sid_device);
    for (int32_t waited = 0; sounding && waited < 200; waited += 2) {
        SDL_LockAudioDevice(sid_device);
        const bool done = !sid_playing || sid_faded >= fade_frames;
        SDL_UnlockAudioDevice(sid_device);
        if (done) break;
        SDL_Delay(2);
    }
}

// The device, faded out first, and the engine that plays; a chip made ahead and the module stay
// for the next tune.
static void stop_playing() {
    if (tune_loading.valid()) tune_loading.get();
    if (sid_device != 0) {
        fade_out();
        SDL_CloseAudioDevice(sid_device);  // waits for a running callback to return
        sid_device = 0;
    }
    sid_playing = false;
    sid_leaving = false;
    sid_running = false;
    close_library_chip(kit_engine);
    kit_engine = nullptr;
}

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    stop_playing();
    sid_device = open_audio_output(1, sid_callback_frames, sid_callback);
    if (sid_device == 0) {
        show_no_output_boxes(SDL_GetError());
        return;
    }
    tune_loading = std::async(std::launch::async, load_and_hand_over, image, length, sub_tune);
}

void sid_resume() {
    if (sid_device == 0) return;
    SDL_PauseAudioDevice(sid_device, 0);
    sid_running = true;
}

// After the intro nothing of the emulator stays: no device, no engine, no module.
void sid_stop() {
    stop_playing();
    if (prepared_chip.valid()) close_library_chip(prepared_chip.get());  // made for a tune that never came
    close_sid_library();
}

void sid_render(int16_t* samples, int32_t frames) {
    if (tune_loading.valid()) tune_loading.wait();  // the tests listen from the first sample on
    if (sid_device != 0) SDL_LockAudioDevice(sid_device);
    mix_into(samples, frames);
    if (sid_device != 0) SDL_UnlockAudioDevice(sid_device);
}
