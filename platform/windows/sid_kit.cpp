// SPDX-License-Identifier: GPL-2.0-or-later
// The PSID kit over libsidplay2 (reSID), on Windows: a mono SDL audio device, opened paused,
// playing the tune the program thread loaded into it. The engine is loaded while the device is
// paused and released once it is closed, so the audio callback on SDL's audio thread never sees
// it change. (The page plays the same library in its own sound engine.)
#include <SDL.h>
#include <sidplay/builders/resid.h>
#include <sidplay/sidplay2.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/platform.h"

static SDL_AudioDeviceID sid_device = 0;  // the mono device, open from sid_start to sid_stop
// The engine keeps pointers to the tune and the chip, so the three live and die together.
static std::unique_ptr<SidTune> tune;       // the loaded image
static std::unique_ptr<ReSIDBuilder> chip;  // the emulated SID
static std::unique_ptr<sidplay2> engine;    // the emulated C64 playing the tune
static bool sid_playing = false;            // a tune is loaded and has not crashed

static void mix_into(uint8_t* stream, int32_t bytes) {
    if (!sid_playing) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    // libsidplay2 counts its buffer in bytes; fewer back means the emulated CPU stopped.
    const uint_least32_t done = engine->play(stream, static_cast<uint_least32_t>(bytes));
    if (done < static_cast<uint_least32_t>(bytes)) {
        std::memset(stream + done, 0, static_cast<size_t>(bytes) - done);
        sid_playing = false;
    }
}

static void sid_callback(void*, Uint8* stream, int bytes) { mix_into(stream, bytes); }

static std::string reason(const char* text) { return text != nullptr && *text != '\0' ? text : "unknown failure"; }

// The tune's own clock and chip model where its header names them (PAL and the 6581 where not),
// the filter on, 16-bit mono at 44100 Hz: the desktop kit's choices in this library's terms.
static std::string load_engine(const uint8_t* image, int32_t length, int32_t sub_tune) {
    tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!tune->getStatus()) return reason(tune->getInfo().statusString);
    tune->selectSong(static_cast<uint_least16_t>(sub_tune + 1));
    engine = std::make_unique<sidplay2>();
    chip = std::make_unique<ReSIDBuilder>("reSID");
    chip->create(engine->info().maxsids);
    if (!*chip) return reason(chip->error());
    chip->filter(true);
    chip->sampling(44100);
    sid2_config_t config = engine->config();
    config.frequency = 44100;
    config.playback = sid2_mono;
    config.precision = 16;
    config.sampleFormat = SID2_LITTLE_SIGNED;
    config.sidEmulation = chip.get();
    config.clockDefault = SID2_CLOCK_PAL;
    config.clockSpeed = SID2_CLOCK_CORRECT;
    config.sidDefault = SID2_MOS6581;
    config.sidModel = SID2_MODEL_CORRECT;
    // The settings first: load() installs the tune's driver with the settings stored by then.
    if (engine->config(config) < 0) return reason(engine->error());
    if (engine->load(tune.get()) < 0) return reason(engine->error());
    return "";
}

// The engine is ready in a few milliseconds here (reSID makes no filter tables ahead), so
// there is nothing worth making before the window opens.
void sid_prepare() {}

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_stop();
    sid_device = open_audio_output(1, 2048, sid_callback);
    if (sid_device == 0) {
        show_no_output_boxes(SDL_GetError());
        return;
    }
    const std::string fault = load_engine(image, length, sub_tune);
    if (!fault.empty()) {
        std::fprintf(stderr, "vellorix: the intro tune does not play: %s\n", fault.c_str());
        return;
    }
    sid_playing = true;
}

void sid_resume() {
    if (sid_device != 0) SDL_PauseAudioDevice(sid_device, 0);
}

// The device goes first, before the XM kit opens its own next.
void sid_stop() {
    if (sid_device != 0) {
        SDL_CloseAudioDevice(sid_device);
        sid_device = 0;
    }
    sid_playing = false;
    engine.reset();
    chip.reset();
    tune.reset();
}
