// SPDX-License-Identifier: GPL-2.0-or-later
// The SID engine module's entry points over platform/sid_engine: no exception leaves them. Their
// declarations in the header give them C linkage, so the kit finds them by their plain names.
#include "platform/sid_module.h"

#include <exception>

#include "platform/sid_engine.h"

sid_engine* vellorix_sid_make_chip() {
    try {
        sid_engine* engine = new sid_engine;
        if (make_sid_chip(*engine).empty()) return engine;
        delete engine;
    } catch (const std::exception&) {
    }
    return nullptr;
}

int32_t vellorix_sid_load_tune(sid_engine* engine, const uint8_t* image, int32_t length, int32_t sub_tune,
                               int32_t repeatable) {
    try {
        return engine != nullptr && load_sid_tune(*engine, image, length, sub_tune, repeatable != 0).empty() ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

int32_t vellorix_sid_play(sid_engine* engine, int16_t* samples, int32_t count) {
    if (engine == nullptr || engine->player == nullptr) return 0;
    engine->player->play(samples, static_cast<uint_least32_t>(count));
    return engine->player->isPlaying() ? 1 : 0;
}

void vellorix_sid_close(sid_engine* engine) {
    if (engine == nullptr) return;
    close_sid_engine(*engine);
    delete engine;
}
