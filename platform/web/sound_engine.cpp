// SPDX-License-Identifier: GPL-2.0-or-later
// The page's sound engine, a WebAssembly module of its own that runs in the page's audio worklet,
// off the main thread: libxmp plays the reader's modules and libsidplay2 (reSID) the intro's tune,
// one at a time, rendered a block at a time as the browser asks. The page's kits send it the
// images (platform/web/sound_worklet.js carries them over); it keeps each until the next.
#include <sidplay/builders/resid.h>
#include <sidplay/sidplay2.h>
#include <xmp.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

constexpr int32_t most_frames = 4096;  // the most one render asks for; the browser asks 128

static uint8_t* image = nullptr;             // the last image sent, owned here
static xmp_context module_player = nullptr;  // the module playing, or null
static std::unique_ptr<SidTune> tune;        // the PSID image loaded, or null
static std::unique_ptr<ReSIDBuilder> chip;   // its emulated SID
static std::unique_ptr<sidplay2> engine;     // the emulated C64 playing it
static bool tune_running = false;            // resumed, and the emulated CPU has not stopped
static int16_t mixed[most_frames * 2];       // a render's 16-bit samples, stereo or mono
static float rendered[most_frames * 2];      // the same as floats, left block then right block

static void stop_all() {
    if (module_player != nullptr) {
        xmp_end_player(module_player);
        xmp_release_module(module_player);
        xmp_free_context(module_player);
        module_player = nullptr;
    }
    tune_running = false;
    engine.reset();
    chip.reset();
    tune.reset();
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

static void render_module(int32_t frames) {
    if (xmp_play_buffer(module_player, mixed, frames * 4, 0) != 0) {
        for (int32_t i = 0; i < frames * 2; ++i) mixed[i] = 0;
    }
    for (int32_t i = 0; i < frames; ++i) {
        rendered[i] = mixed[2 * i] / 32768.0f;
        rendered[most_frames + i] = mixed[2 * i + 1] / 32768.0f;
    }
}

// libsidplay2 counts in bytes; fewer back means the emulated CPU stopped, and it stays silent.
static void render_tune(int32_t frames) {
    const auto bytes = static_cast<uint_least32_t>(frames * 2);
    const uint_least32_t done = engine->play(mixed, bytes);
    if (done < bytes) tune_running = false;
    for (int32_t i = 0; i < frames; ++i) {
        const float sample = 2 * static_cast<uint_least32_t>(i) < done ? mixed[i] / 32768.0f : 0.0f;
        rendered[i] = sample;
        rendered[most_frames + i] = sample;
    }
}

// Room for the next image of `bytes`, which the worklet fills before it calls a load.
[[clang::export_name("sound_image_room")]] uint8_t* sound_image_room(int32_t bytes) {
    stop_all();
    std::free(image);
    image = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes > 0 ? bytes : 1)));
    return image;
}

// Starts the XM module in the room, looping, at the page's rate; 1 when it plays.
[[clang::export_name("sound_play_module")]] int32_t sound_play_module(int32_t length, int32_t rate) {
    if (image == nullptr || length <= 0) return 0;
    module_player = xmp_create_context();
    if (module_player == nullptr) return 0;
    if (xmp_load_module_from_memory(module_player, image, length) != 0) {
        xmp_free_context(module_player);
        module_player = nullptr;
        return 0;
    }
    if (xmp_start_player(module_player, rate, 0) != 0) {
        xmp_release_module(module_player);
        xmp_free_context(module_player);
        module_player = nullptr;
        return 0;
    }
    return 1;
}

// Loads the PSID image in the room with the sub-tune (from 0), silent until sound_resume_tune.
[[clang::export_name("sound_load_tune")]] int32_t sound_load_tune(int32_t length, int32_t sub_tune, int32_t rate) {
    if (image == nullptr || length <= 0) return 0;
    if (!load_tune(length, sub_tune, rate)) {
        stop_all();
        return 0;
    }
    return 1;
}

[[clang::export_name("sound_resume_tune")]] void sound_resume_tune() { tune_running = engine != nullptr; }

[[clang::export_name("sound_stop")]] void sound_stop() { stop_all(); }

// The next `frames` (at most most_frames) of what plays, as floats: left at the result, right
// most_frames further on. Silence when nothing plays.
[[clang::export_name("sound_render")]] float* sound_render(int32_t frames) {
    if (frames > most_frames) frames = most_frames;
    if (module_player != nullptr) {
        render_module(frames);
    } else if (tune_running) {
        render_tune(frames);
    } else {
        for (int32_t i = 0; i < frames; ++i) rendered[i] = rendered[most_frames + i] = 0.0f;
    }
    return rendered;
}

[[clang::export_name("sound_block_stride")]] int32_t sound_block_stride() { return most_frames; }
