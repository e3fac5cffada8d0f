// SPDX-License-Identifier: GPL-2.0-or-later
// The page's sound engine, a WebAssembly module of its own that runs in the page's audio worklet,
// off the main thread: libxmp plays the reader's modules and libsidplay2 (reSID) the intro's tune,
// rendered a block at a time as the browser asks, with the desktop kits' fades: a module rises
// as it starts and the one before falls beside it, the tune rises when it resumes and falls
// when it stops. The page's kits send it the images (platform/web/sound_worklet.js carries them
// over). It runs on the worklet's one thread, so nothing here takes a lock.
#include <sidplay/builders/resid.h>
#include <sidplay/sidplay2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio_fade.h"
#include "platform/xm_mixer.h"

constexpr int32_t most_frames = 4096;  // the most one render asks for; the browser asks 128

static uint8_t* image = nullptr;            // the last image sent, until the next; the players copy it
static std::unique_ptr<SidTune> tune;       // the PSID image loaded, or null
static std::unique_ptr<ReSIDBuilder> chip;  // its emulated SID
static std::unique_ptr<sidplay2> engine;    // the emulated C64 playing it
static bool tune_running = false;           // resumed, and the emulated CPU has not stopped
static bool tune_leaving = false;           // falling into silence, then released
static int32_t tune_faded = 0;              // frames of the tune's fade so far
static int16_t mixed[most_frames * 2];      // a render's modules, 16-bit stereo interleaved
static int16_t sung[most_frames];           // a render's tune, 16-bit mono
static float rendered[most_frames * 2];     // the mix as floats, left block then right block

static void release_tune() {
    tune_running = false;
    tune_leaving = false;
    engine.reset();
    chip.reset();
    tune.reset();
}

static void let_modules_leave() {
    for (xmp_context player : let_playing_leave()) free_module_player(player);
}

// The tune's own clock and chip model where its header names them (PAL and the 6581 where not),
// the filter on, 16-bit mono: the desktop kit's choices in this library's terms.
static bool load_tune(int32_t length, int32_t sub_tune, int32_t rate) {
    tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!tune->getStatus()) return false;
    tune->selectSong(static_cast<uint_least16_t>(sub_tune + 1));
    engine = std::make_unique<sidplay2>();
    chip = std::make_unique<ReSIDBuilder>("reSID");
    chip->create(engine->info().maxsids);
    if (!*chip) return false;
    chip->filter(true);
    chip->sampling(static_cast<uint_least32_t>(rate));
    sid2_config_t config = engine->config();
    config.frequency = static_cast<uint_least32_t>(rate);
    config.playback = sid2_mono;
    config.precision = 16;
    config.sampleFormat = SID2_LITTLE_SIGNED;
    config.sidEmulation = chip.get();
    config.clockDefault = SID2_CLOCK_PAL;
    config.clockSpeed = SID2_CLOCK_CORRECT;
    config.sidDefault = SID2_MOS6581;
    config.sidModel = SID2_MODEL_CORRECT;
    // The settings first: load() installs the tune's driver with the settings stored by then.
    return engine->config(config) >= 0 && engine->load(tune.get()) >= 0;
}

// Adds the tune's next frames to both channels of the mix. libsidplay2 counts in bytes; fewer
// back means the emulated CPU stopped, and the tune stays silent from there.
static void sing_into_mix(int32_t frames) {
    const auto bytes = static_cast<uint_least32_t>(frames * 2);
    const uint_least32_t done = engine->play(sung, bytes);
    std::fill(sung + done / 2, sung + frames, static_cast<int16_t>(0));
    if (done < bytes) tune_running = false;
    if (tune_leaving || tune_faded < fade_frames) tune_faded = apply_fade(sung, frames, 1, tune_faded, !tune_leaving);
    for (int32_t i = 0; i < frames; ++i) {
        for (int32_t c = 0; c < 2; ++c)
            mixed[2 * i + c] = static_cast<int16_t>(std::clamp(mixed[2 * i + c] + sung[i], -32768, 32767));
    }
    if (tune_leaving && tune_faded >= fade_frames) release_tune();
}

// Room for the next image of `bytes`, which the worklet fills before it calls a load.
[[clang::export_name("sound_image_room")]] uint8_t* sound_image_room(int32_t bytes) {
    std::free(image);
    image = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes > 0 ? bytes : 1)));
    return image;
}

// Starts the XM module in the room, looping, at the page's rate, rising as the one before falls;
// 1 when it plays.
[[clang::export_name("sound_play_module")]] int32_t sound_play_module(int32_t length, int32_t rate) {
    let_modules_leave();
    if (image == nullptr || length <= 0) return 0;
    xmp_context next = start_module_player(image, length, rate);
    if (next == nullptr) return 0;
    mix_from(next);
    return 1;
}

// Loads the PSID image in the room with the sub-tune (from 0), silent until sound_resume_tune.
[[clang::export_name("sound_load_tune")]] int32_t sound_load_tune(int32_t length, int32_t sub_tune, int32_t rate) {
    release_tune();
    if (image == nullptr || length <= 0) return 0;
    if (!load_tune(length, sub_tune, rate)) {
        release_tune();
        return 0;
    }
    tune_faded = 0;
    return 1;
}

[[clang::export_name("sound_resume_tune")]] void sound_resume_tune() { tune_running = engine != nullptr; }

// What plays falls silent within a few milliseconds, and is let go then.
[[clang::export_name("sound_stop")]] void sound_stop() {
    let_modules_leave();
    if (!tune_running) {
        release_tune();
    } else if (!tune_leaving) {
        // A tune still rising falls from where it has got to, not from full.
        tune_leaving = true;
        tune_faded = tune_faded < fade_frames ? fade_frames - tune_faded : 0;
    }
}

// The next `frames` (at most most_frames) of what plays, as floats: left at the result, right
// most_frames further on. Silence when nothing plays.
[[clang::export_name("sound_render")]] float* sound_render(int32_t frames) {
    frames = std::clamp(frames, 0, most_frames);
    mix_modules(mixed, frames);
    if (tune_running) sing_into_mix(frames);
    for (int32_t i = 0; i < frames; ++i) {
        rendered[i] = mixed[2 * i] / 32768.0f;
        rendered[most_frames + i] = mixed[2 * i + 1] / 32768.0f;
    }
    return rendered;
}

[[clang::export_name("sound_block_stride")]] int32_t sound_block_stride() { return most_frames; }
