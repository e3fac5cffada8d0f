// The PSID kit over libsidplayfp (reSIDfp): a mono SDL audio device, opened paused.
#include <SDL.h>
#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidInfo.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/residfp.h>
#include <sidplayfp/sidplayfp.h>

#include <cstring>
#include <memory>

#include "platform/audio_kits.h"
#include "platform/audio_output.h"
#include "platform/platform.h"

static SDL_AudioDeviceID sid_device = 0;            // the mono device, open from sid_start to sid_stop
static std::unique_ptr<SidTune> sid_tune;           // the engine keeps a pointer: lives while it plays
static std::unique_ptr<ReSIDfpBuilder> sid_builder;  // the emulated chip; the engine plays through it
static std::unique_ptr<sidplayfp> sid_engine;       // used by the callback only under the device lock
static bool sid_playing = false;                    // a tune is loaded and has not crashed

static void mix_into(int16_t* samples, int32_t count) {
    if (!sid_playing || sid_engine == nullptr) {
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        return;
    }
    sid_engine->play(samples, static_cast<uint_least32_t>(count));
    if (!sid_engine->isPlaying()) {
        // A crashed tune leaves the buffer unwritten; silence, not noise.
        std::memset(samples, 0, static_cast<size_t>(count) * 2);
        sid_playing = false;
    }
}

static void sid_callback(void*, Uint8* stream, int bytes) { mix_into(reinterpret_cast<int16_t*>(stream), bytes / 2); }

static bool prepare_engine(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!sid_tune->getStatus()) return false;
    sid_tune->selectSong(static_cast<unsigned>(sub_tune + 1));
    sid_engine = std::make_unique<sidplayfp>();
    sid_builder = std::make_unique<ReSIDfpBuilder>("reSIDfp");
    sid_builder->create(sid_engine->info().maxsids());
    if (!sid_builder->getStatus()) return false;
    sid_builder->filter(true);
    SidConfig config = sid_engine->config();
    config.sidEmulation = sid_builder.get();
    config.frequency = 44100;
    config.playback = SidConfig::MONO;
    if (!sid_engine->config(config)) return false;
    return sid_engine->load(sid_tune.get());
}

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_stop();
    if (!prepare_engine(image, length, sub_tune)) {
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
    sid_engine.reset();
    sid_builder.reset();
    sid_tune.reset();
}

void sid_render(int16_t* samples, int32_t frames) {
    if (sid_device != 0) SDL_LockAudioDevice(sid_device);
    mix_into(samples, frames);
    if (sid_device != 0) SDL_UnlockAudioDevice(sid_device);
}
