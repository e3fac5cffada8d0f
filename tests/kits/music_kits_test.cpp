// SPDX-License-Identifier: GPL-2.0-or-later
// The XM and PSID kits on small images the tests build: they play, loop, switch and stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio_kits.h"
#include "platform/platform.h"

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void put_text(std::vector<uint8_t>& out, const char* text, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(i < std::strlen(text) ? static_cast<uint8_t>(text[i]) : 0);
}

// A two-channel XM: one 8-row pattern at speed 1 (under a fifth of a second), one instrument
// holding a looped square wave, a note on row 0. The song loops back to order 0.
std::vector<uint8_t> small_xm() {
    std::vector<uint8_t> xm;
    put_text(xm, "Extended Module: ", 17);
    put_text(xm, "kit test", 20);
    xm.push_back(0x1A);
    put_text(xm, "kit test tracker    ", 20);
    put16(xm, 0x0104);
    put32(xm, 276);
    put16(xm, 1);    // song length
    put16(xm, 0);    // restart
    put16(xm, 2);    // channels
    put16(xm, 1);    // patterns
    put16(xm, 1);    // instruments
    put16(xm, 1);    // linear frequencies
    put16(xm, 1);    // speed
    put16(xm, 125);  // BPM
    for (int i = 0; i < 256; ++i) xm.push_back(0);
    std::vector<uint8_t> rows = {0x83, 49, 1};  // C-4 with instrument 1, then 15 empty cells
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
        const int8_t value = i < length / 2 ? 90 : -90;
        xm.push_back(static_cast<uint8_t>(value - previous));
        previous = value;
    }
    return xm;
}

// A PSID whose init plays a sawtooth on voice 1, its pitch chosen by the sub-tune number in A:
// frequency register high byte 16 + 4 * A. The play routine does nothing.
std::vector<uint8_t> small_psid() {
    const std::vector<uint8_t> code = {0x0A, 0x0A, 0x18, 0x69, 0x10, 0x8D, 0x01, 0xD4,  // asl asl clc adc #16 sta $d401
                                       0xA9, 0x00, 0x8D, 0x00, 0xD4,                    // lda #0 sta $d400
                                       0xA9, 0x0F, 0x8D, 0x18, 0xD4,                    // volume 15
                                       0xA9, 0x00, 0x8D, 0x05, 0xD4,                    // attack 0, decay 0
                                       0xA9, 0xF0, 0x8D, 0x06, 0xD4,                    // sustain 15
                                       0xA9, 0x21, 0x8D, 0x04, 0xD4,                    // sawtooth, gate
                                       0x60,                                            // rts
                                       0x60};                                           // play: rts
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

double rms(const std::vector<int16_t>& samples) {
    double sum = 0.0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Periods per second of a mono signal: rising passes through its mean, with hysteresis so the
// dither near the mean does not count twice.
double pitch_of(const std::vector<int16_t>& samples) {
    double mean = 0.0;
    for (int16_t s : samples) mean += s;
    mean /= static_cast<double>(samples.size());
    const double margin = rms(samples) / 4.0;
    int32_t crossings = 0;
    bool low = false;
    for (int16_t s : samples) {
        if (s < mean - margin) low = true;
        if (low && s > mean + margin) {
            ++crossings;
            low = false;
        }
    }
    return crossings * 44100.0 / static_cast<double>(samples.size());
}

std::vector<int16_t> render_xm(int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    xm_render(out.data(), frames);
    return out;
}

std::vector<int16_t> render_sid(int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames));
    sid_render(out.data(), frames);
    return out;
}

}  // namespace

TEST(XmKit, PlaysAModuleFromMemoryAndKeepsLoopingIt) {
    const std::vector<uint8_t> xm = small_xm();
    ASSERT_NE(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_GT(rms(render_xm(44100 / 10)), 500.0);
    render_xm(44100 * 2);  // ten passes of the song
    EXPECT_GT(rms(render_xm(44100 / 10)), 500.0) << "the module stopped instead of looping";
}

TEST(XmKit, ANullImageOnlyStops) {
    const std::vector<uint8_t> xm = small_xm();
    ASSERT_NE(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_EQ(xm_play(nullptr, 0, 0), 0);
    EXPECT_EQ(rms(render_xm(4410)), 0.0);
}

TEST(XmKit, ABrokenImageStartsNothing) {
    std::vector<uint8_t> xm = small_xm();
    xm[9] = 'm';  // "Extended module: "
    EXPECT_EQ(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_EQ(rms(render_xm(4410)), 0.0);
}

TEST(XmKit, SwitchingEveryFrameWhileTheDeviceMixesIsSafe) {
    const std::vector<uint8_t> xm = small_xm();
    for (int32_t i = 0; i < 200; ++i) {
        xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1);
        render_xm(735);
        if (i % 3 == 0) xm_play(nullptr, 0, 0);
    }
    ASSERT_NE(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_GT(rms(render_xm(4410)), 500.0);
}

TEST(SidKit, PlaysTheChosenSubTune) {
    const std::vector<uint8_t> sid = small_psid();
    struct {
        int32_t sub_tune;
        double hertz;
    } cases[] = {{0, 16 * 256 * 985248.6 / 16777216.0}, {2, 24 * 256 * 985248.6 / 16777216.0}};
    for (const auto& c : cases) {
        sid_start(sid.data(), static_cast<int32_t>(sid.size()), c.sub_tune);
        render_sid(4410);  // the attack
        const std::vector<int16_t> out = render_sid(44100);
        EXPECT_GT(rms(out), 500.0) << c.sub_tune;
        EXPECT_NEAR(pitch_of(out), c.hertz, c.hertz * 0.05) << c.sub_tune;
        sid_stop();
    }
}

TEST(SidKit, StopSilencesAndResumeAfterStopDoesNothing) {
    const std::vector<uint8_t> sid = small_psid();
    sid_start(sid.data(), static_cast<int32_t>(sid.size()), 2);
    sid_resume();
    sid_stop();
    sid_resume();
    EXPECT_EQ(rms(render_sid(4410)), 0.0);
}
