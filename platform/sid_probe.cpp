// The offline PSID renderer: libsidplayfp with reSIDfp, mono 44100 Hz, no audio device.
#include "platform/sid_probe.h"

#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidInfo.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/SidTuneInfo.h>
#include <sidplayfp/builders/residfp.h>
#include <sidplayfp/sidplayfp.h>

#include <cstdlib>
#include <cstring>
#include <memory>

static std::unique_ptr<SidTune> probe_tune;          // the loaded image; the engine points into it
static std::unique_ptr<ReSIDfpBuilder> probe_builder; // the emulated chip, alive while the engine plays
static std::unique_ptr<sidplayfp> probe_engine;      // the emulated C64, null when nothing is loaded
static std::string probe_error;                      // the reason the last load failed

static bool fail(const char* reason) {
    probe_error = reason != nullptr ? reason : "unknown failure";
    return false;
}

bool sid_probe_load(const uint8_t* image, int32_t length, int32_t sub_tune) {
    sid_probe_close();
    probe_error.clear();
    probe_tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!probe_tune->getStatus()) return fail(probe_tune->statusString());
    probe_tune->selectSong(static_cast<unsigned>(sub_tune + 1));
    probe_engine = std::make_unique<sidplayfp>();
    probe_builder = std::make_unique<ReSIDfpBuilder>("reSIDfp");
    probe_builder->create(probe_engine->info().maxsids());
    if (!probe_builder->getStatus()) return fail(probe_builder->error());
    probe_builder->filter(true);
    SidConfig config = probe_engine->config();
    config.sidEmulation = probe_builder.get();
    config.frequency = 44100;
    config.playback = SidConfig::MONO;
    config.powerOnDelay = 0;  // the default is random
    config.samplingMethod = SidConfig::INTERPOLATE;  // half the cost of resampling; tests look at structure
    if (!probe_engine->config(config)) return fail(probe_engine->error());
    std::srand(1);  // the mixer's dither draws from rand()
    if (!probe_engine->load(probe_tune.get())) return fail(probe_engine->error());
    return true;
}

std::string sid_probe_error() { return probe_error; }

sid_probe_tune_info sid_probe_info() {
    sid_probe_tune_info info{};
    if (probe_tune == nullptr || !probe_tune->getStatus()) return info;
    const SidTuneInfo* read = probe_tune->getInfo();
    info.songs = static_cast<int32_t>(read->songs());
    info.start_song = static_cast<int32_t>(read->startSong());
    info.load_address = read->loadAddr();
    info.init_address = read->initAddr();
    info.play_address = read->playAddr();
    info.pal = read->clockSpeed() == SidTuneInfo::CLOCK_PAL;
    info.mos6581 = read->sidModel(0) == SidTuneInfo::SIDMODEL_6581;
    if (read->numberOfInfoStrings() >= 3) {
        info.name = read->infoString(0);
        info.author = read->infoString(1);
        info.released = read->infoString(2);
    }
    return info;
}

int32_t sid_probe_song_speed() {
    return probe_tune != nullptr ? probe_tune->getInfo()->songSpeed() : 0;
}

void sid_probe_render(int16_t* samples, int32_t count) {
    if (probe_engine == nullptr) {
        std::memset(samples, 0, static_cast<size_t>(count) * sizeof(int16_t));
        return;
    }
    probe_engine->play(samples, static_cast<uint_least32_t>(count));
    // After a crash play() still reports the full count but leaves the buffer as it was.
    if (!probe_engine->isPlaying()) std::memset(samples, 0, static_cast<size_t>(count) * sizeof(int16_t));
}

bool sid_probe_playing() { return probe_engine != nullptr && probe_engine->isPlaying(); }

void sid_probe_registers(uint8_t registers[32]) {
    std::memset(registers, 0, 32);
    if (probe_engine != nullptr) probe_engine->getSidStatus(0, registers);
}

void sid_probe_close() {
    probe_engine.reset();
    probe_builder.reset();
    probe_tune.reset();
}
