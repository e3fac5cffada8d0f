// SPDX-License-Identifier: GPL-2.0-or-later
// Setting up libsidplayfp with a reSIDfp chip for one PSID image.
#include "platform/sid_engine.h"

#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidInfo.h>

#include <cstdlib>

static std::string reason(const char* text) { return text != nullptr && *text != '\0' ? text : "unknown failure"; }

std::string make_sid_chip(sid_engine& engine) {
    engine.player = std::make_unique<sidplayfp>();
    engine.builder = std::make_unique<ReSIDfpBuilder>("reSIDfp");
    engine.builder->create(engine.player->info().maxsids());
    if (!engine.builder->getStatus()) return reason(engine.builder->error());
    engine.builder->filter(true);
    return "";
}

std::string load_sid_tune(sid_engine& engine, const uint8_t* image, int32_t length, int32_t sub_tune, bool repeatable) {
    engine.tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!engine.tune->getStatus()) return reason(engine.tune->statusString());
    engine.tune->selectSong(static_cast<unsigned>(sub_tune + 1));
    SidConfig config = engine.player->config();
    config.sidEmulation = engine.builder.get();
    config.frequency = 44100;
    config.playback = SidConfig::MONO;
    // The default delay is random, up to 8 ms: the tune's first writes to the chip, among them
    // the volume register's step, would land after the kit's fade-in has ended and click.
    config.powerOnDelay = 0;
    if (repeatable)
        config.samplingMethod = SidConfig::INTERPOLATE;  // half the cost of resampling; tests look at structure
    if (!engine.player->config(config)) return reason(engine.player->error());
    if (repeatable) std::srand(1);  // the mixer's dither draws from rand()
    if (!engine.player->load(engine.tune.get())) return reason(engine.player->error());
    return "";
}

std::string load_sid_engine(sid_engine& engine, const uint8_t* image, int32_t length, int32_t sub_tune,
                            bool repeatable) {
    close_sid_engine(engine);
    // The tune is read first, so a broken image is reported as such before any chip is made.
    engine.tune = std::make_unique<SidTune>(image, static_cast<uint_least32_t>(length));
    if (!engine.tune->getStatus()) return reason(engine.tune->statusString());
    const std::string chip = make_sid_chip(engine);
    if (!chip.empty()) return chip;
    return load_sid_tune(engine, image, length, sub_tune, repeatable);
}

void close_sid_engine(sid_engine& engine) {
    engine.player.reset();
    engine.builder.reset();
    engine.tune.reset();
}
