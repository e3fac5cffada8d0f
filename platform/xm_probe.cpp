// SPDX-License-Identifier: GPL-2.0-or-later
// The offline module probe over libxmp: load from memory, read the facts, render to a buffer.
#include "platform/xm_probe.h"

#include <xmp.h>

#include <cstddef>
#include <set>

// Loads a module image from memory into a libxmp context made for this one call, then either
// copies facts out of it or renders it into a sample buffer. The two functions share no state, and
// each undoes its steps in reverse order: player, module, context. A failed load still frees the
// context.
xm_probe_facts probe_xm(const uint8_t* image, int32_t length) {
    xm_probe_facts facts;
    xmp_context context = xmp_create_context();
    facts.load_result = xmp_load_module_from_memory(context, image, length);
    if (facts.load_result == 0) {
        xmp_module_info info{};
        xmp_get_module_info(context, &info);
        facts.pass_ms = info.seq_data[0].duration;
        facts.restart = info.mod->rst;
        facts.channels = info.mod->chn;
        facts.patterns = info.mod->pat;
        facts.instruments = info.mod->ins;
        facts.samples = info.mod->smp;
        facts.orders = info.mod->len;
        // A set drops repeats: orders 0, 1, 1, 2 give 3.
        std::set<int32_t> played(info.mod->xxo, info.mod->xxo + info.mod->len);
        facts.patterns_played = static_cast<int32_t>(played.size());
        // info.mod points into the loaded module, so the facts are copied out before this.
        xmp_release_module(context);
    }
    xmp_free_context(context);
    return facts;
}

std::vector<int16_t> render_xm(const uint8_t* image, int32_t length, int32_t seconds) {
    std::vector<int16_t> audio;
    xmp_context context = xmp_create_context();
    if (xmp_load_module_from_memory(context, image, length) == 0) {
        if (xmp_start_player(context, 44100, 0) == 0) {
            audio.assign(static_cast<std::size_t>(seconds) * 44100 * 2, 0);
            // The size is in bytes: one second is 88200 samples, 176400 bytes. The final 0 turns
            // off loop checking, so a short module repeats until the buffer is full.
            xmp_play_buffer(context, audio.data(), static_cast<int>(audio.size() * sizeof(int16_t)), 0);
            xmp_end_player(context);
        }
        xmp_release_module(context);
    }
    xmp_free_context(context);
    return audio;
}
