// The PSID kit over libsidplayfp (reSIDfp): a mono SDL audio device, opened paused.
#include <SDL.h>

#include <cstring>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"
#include "platform/sid_engine.h"

static SDL_AudioDeviceID sid_device = 0;   // the mono device, open from sid_start to sid_stop
static sid_engine kit_engine;              // used by the callback only under the device lock
static bool sid_playing = false;           // a tune is loaded and has not crashed

static void mix_into(int16_t* samples, int32_t count) {
    if (!sid_playing || kit_engine.player == nullptr) {
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        return;
    }
    kit_engine.player->play(samples, static_cast<uint_least32_t>(count));
    if (!kit_engine.player->isPlaying()) {
        // A crashed tune leaves the buffer unwritten; silence, not noise.
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        sid_playing = false;
    }
}

static void sid_callback(void*, Uint8* stream, int bytes) { mix_into(reinterpret_cast<int16_t*>(stream), bytes / 2); }

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_stop();
    if (!load_sid_engine(kit_engine, image, length, sub_tune, false).empty()) {
        sid_stop();
        return;
    }
    sid_playing = true;
    sid_device = open_audio_output(1, 2048, sid_callback);
    if (sid_device == 0) {
        // Each of the two output buffers fails to be prepared, and each says so.
        const char* reason = SDL_GetError();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", reason, nullptr);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", reason, nullptr);
    }
}

void sid_resume() {
    if (sid_device != 0) SDL_PauseAudioDevice(sid_device, 0);
}

void sid_stop() {
    if (sid_device != 0) {
        SDL_CloseAudioDevice(sid_device);  // waits for a running callback to return
        sid_device = 0;
    }
    sid_playing = false;
    close_sid_engine(kit_engine);
}

void sid_render(int16_t* samples, int32_t frames) {
    if (sid_device != 0) SDL_LockAudioDevice(sid_device);
    mix_into(samples, frames);
    if (sid_device != 0) SDL_UnlockAudioDevice(sid_device);
}
