// SPDX-License-Identifier: GPL-2.0-or-later
// Small XM and PSID images that the kit tests build, so the kits play something known.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace small_images {

inline void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
inline void put_text(std::vector<uint8_t>& out, const char* text, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(i < std::strlen(text) ? static_cast<uint8_t>(text[i]) : 0);
}

enum class xm_wave { square, sine };

// A two-channel XM: one 8-row pattern, at speed 1 under a fifth of a second, one instrument
// holding one looped period of a wave, a note on row 0. The song loops back to order 0, so at
// a slow speed and tempo the note sounds on for minutes without being struck again.
inline std::vector<uint8_t> small_xm(xm_wave wave = xm_wave::square, int32_t speed = 1, int32_t bpm = 125,
                                     uint8_t note = 49) {
    std::vector<uint8_t> xm;
    put_text(xm, "Extended Module: ", 17);
    put_text(xm, "kit test", 20);
    xm.push_back(0x1A);
    put_text(xm, "kit test tracker    ", 20);
    put16(xm, 0x0104);
    put32(xm, 276);
    put16(xm, 1);  // song length
    put16(xm, 0);  // restart
    put16(xm, 2);  // channels
    put16(xm, 1);  // patterns
    put16(xm, 1);  // instruments
    put16(xm, 1);  // linear frequencies
    put16(xm, static_cast<uint32_t>(speed));
    put16(xm, static_cast<uint32_t>(bpm));
    for (int i = 0; i < 256; ++i) xm.push_back(0);
    std::vector<uint8_t> rows = {0x83, note, 1};  // C-4 (49) with instrument 1, then 15 empty cells
    rows.resize(3 + 15, 0x80);
    put32(xm, 9);
    xm.push_back(0);
    put16(xm, 8);
    put16(xm, static_cast<uint32_t>(rows.size()));
    xm.insert(xm.end(), rows.begin(), rows.end());
    const size_t instrument = xm.size();
    put32(xm, 263);
    put_text(xm, "square", 22);
    xm.push_back(0);
    put16(xm, 1);
    put32(xm, 40);
    xm.resize(instrument + 263, 0);  // sample map all 0, no envelopes
    const uint32_t length = 64;
    put32(xm, length);
    put32(xm, 0);
    put32(xm, length);
    xm.push_back(64);   // volume
    xm.push_back(0);    // finetune
    xm.push_back(1);    // forward loop, 8-bit
    xm.push_back(128);  // panning
    xm.push_back(0);    // relative note
    xm.push_back(0);
    put_text(xm, "square", 22);
    int8_t previous = 0;
    for (uint32_t i = 0; i < length; ++i) {
        const int8_t value =
            wave == xm_wave::square
                ? (i < length / 2 ? 90 : -90)
                : static_cast<int8_t>(std::lrint(100.0 * std::sin(2.0 * std::numbers::pi * i / length)));
        xm.push_back(static_cast<uint8_t>(value - previous));
        previous = value;
    }
    return xm;
}

constexpr uint8_t sid_sawtooth = 0x21, sid_triangle = 0x11;  // voice 1's control register, gate on

// A PSID whose init plays a wave on the first `voices` voices together, rising at the SID's
// attack rate `attack` (0: 2 ms, 2: 16 ms), its pitch chosen by the sub-tune number in A:
// frequency register high byte 16 + 4 * A. The play routine does nothing.
inline std::vector<uint8_t> small_psid(uint8_t wave = sid_sawtooth, int32_t voices = 1, uint8_t attack = 0) {
    std::vector<uint8_t> code = {0x0A, 0x0A, 0x18, 0x69, 0x10};  // asl asl clc adc #16
    // Each voice's registers lie 7 apart from $D400: sta sets one register of every voice.
    const auto store_in_each_voice = [&](uint8_t reg) {
        for (int32_t v = 0; v < voices; ++v) code.insert(code.end(), {0x8D, static_cast<uint8_t>(reg + 7 * v), 0xD4});
    };
    store_in_each_voice(0x01);                                           // the pitch's high byte
    code.insert(code.end(), {0xA9, 0x00});                               // lda #0
    store_in_each_voice(0x00);                                           // its low byte
    code.insert(code.end(), {0xA9, static_cast<uint8_t>(attack << 4)});  // the attack, decay 0
    store_in_each_voice(0x05);
    code.insert(code.end(), {0xA9, 0x0F, 0x8D, 0x18, 0xD4});  // volume 15
    code.insert(code.end(), {0xA9, 0xF0});                    // sustain 15
    store_in_each_voice(0x06);
    code.insert(code.end(), {0xA9, wave});  // the wave, gate on
    store_in_each_voice(0x04);
    code.insert(code.end(), {0x60, 0x60});  // rts; play: rts
    std::vector<uint8_t> sid;
    auto be16 = [&](uint32_t v) {
        sid.push_back(static_cast<uint8_t>(v >> 8));
        sid.push_back(static_cast<uint8_t>(v));
    };
    put_text(sid, "PSID", 4);
    be16(2);
    be16(0x7C);
    be16(0x1000);
    be16(0x1000);
    be16(0x1000 + static_cast<uint32_t>(code.size()) - 1);
    be16(4);
    be16(3);
    be16(0);
    be16(0);
    put_text(sid, "kit test", 32);
    put_text(sid, "kit test", 32);
    put_text(sid, "kit test", 32);
    be16(0x0014);
    sid.push_back(0);
    sid.push_back(0);
    be16(0);
    sid.insert(sid.end(), code.begin(), code.end());
    return sid;
}

}  // namespace small_images
