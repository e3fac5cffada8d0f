// SPDX-License-Identifier: GPL-2.0-or-later
// The offline PSID renderer: libsidplayfp with reSIDfp, mono 44100 Hz, no audio device.
#include "platform/sid_probe.h"

#include <sidplayfp/SidTuneInfo.h>

#include <cstring>

#include "platform/sid_engine.h"

static sid_engine probe;         // the emulated C64, its player null when nothing is loaded
static std::string probe_error;  // the reason the last load failed

bool sid_probe_load(const uint8_t* image, int32_t length, int32_t sub_tune) {
    probe_error = load_sid_engine(probe, image, length, sub_tune, true);
    if (probe_error.empty()) return true;
    probe.player.reset();  // the tune stays, so its header can still be read
    return false;
}

std::string sid_probe_error() { return probe_error; }

sid_probe_tune_info sid_probe_info() {
    sid_probe_tune_info info{};
    if (probe.tune == nullptr || !probe.tune->getStatus()) return info;
    const SidTuneInfo* read = probe.tune->getInfo();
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

int32_t sid_probe_song_speed() { return probe.tune != nullptr ? probe.tune->getInfo()->songSpeed() : 0; }

void sid_probe_render(int16_t* samples, int32_t count) {
    if (probe.player == nullptr) {
        std::memset(samples, 0, static_cast<size_t>(count) * sizeof(int16_t));
        return;
    }
    probe.player->play(samples, static_cast<uint_least32_t>(count));
    // After a crash play() still reports the full count but leaves the buffer as it was.
    if (!probe.player->isPlaying()) std::memset(samples, 0, static_cast<size_t>(count) * sizeof(int16_t));
}

bool sid_probe_playing() { return probe.player != nullptr && probe.player->isPlaying(); }

void sid_probe_registers(uint8_t registers[32]) {
    std::memset(registers, 0, 32);
    if (probe.player != nullptr) probe.player->getSidStatus(0, registers);
}

void sid_probe_close() { close_sid_engine(probe); }
