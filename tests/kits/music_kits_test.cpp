// SPDX-License-Identifier: GPL-2.0-or-later
// The XM and PSID kits on small images the tests build: they play, loop, switch and stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio_kits.h"
#include "platform/platform.h"
#include "small_images.h"

using namespace small_images;

namespace {

// Plays a small XM module and a small PSID tune through the kits and judges the rendered samples
// by loudness and pitch. The XM tests start a module with xm_play and pull stereo through
// render_xm; the SID tests pull mono through render_sid between sid_start and sid_stop. What plays
// is state of the kits, not of a test. Samples must not be empty here, as the sum is divided by
// their count.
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
    // A passage counts only after a dip below mean - margin and a rise above mean + margin, so a
    // wave that stays inside this band gives 0 Hz.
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
    // Crossings divided by the length in seconds: 240 crossings in 44100 samples are 240 Hz.
    return crossings * 44100.0 / static_cast<double>(samples.size());
}

std::vector<int16_t> render_xm(int32_t frames) {
    // Two interleaved samples a frame, so 4410 frames fill 8820 values.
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
    // What the device has not yet played of it falls away within a few milliseconds.
    const std::vector<int16_t> after = render_xm(4410);
    // Skips 441 stereo frames, 10 ms at 44100 Hz; an rms of exactly 0.0 then means that each later
    // sample is zero.
    EXPECT_EQ(rms(std::vector<int16_t>(after.begin() + 2 * 441, after.end())), 0.0);
}

TEST(XmKit, ABrokenImageStartsNothing) {
    std::vector<uint8_t> xm = small_xm();
    // Offset 9 holds the capital M of the XM id text, so a change of case alone must make the
    // image unacceptable.
    xm[9] = 'm';  // "Extended module: "
    EXPECT_EQ(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_EQ(rms(render_xm(4410)), 0.0);
}

TEST(XmKit, SwitchingEveryFrameWhileTheDeviceMixesIsSafe) {
    const std::vector<uint8_t> xm = small_xm();
    for (int32_t i = 0; i < 200; ++i) {
        xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1);
        render_xm(735);
        // Stopping on every third pass makes xm_play start both from silence and over a module
        // still playing; 735 frames are a sixtieth of a second.
        if (i % 3 == 0) xm_play(nullptr, 0, 0);
    }
    ASSERT_NE(xm_play(xm.data(), static_cast<int32_t>(xm.size()), 1), 0);
    EXPECT_GT(rms(render_xm(4410)), 500.0);
}

TEST(SidKit, PlaysTheChosenSubTune) {
    const std::vector<uint8_t> sid = small_psid();
    struct {
        int32_t sub_tune;
        // SID pitch is register * clock / 2^24, here with the PAL clock: 16 * 256 gives about
        // 240.5 Hz and 24 * 256 about 360.8 Hz.
        double hertz;
    } cases[] = {{0, 16 * 256 * 985248.6 / 16777216.0}, {2, 24 * 256 * 985248.6 / 16777216.0}};
    for (const auto& c : cases) {
        sid_start(sid.data(), static_cast<int32_t>(sid.size()), c.sub_tune);
        render_sid(4410);  // the attack
        const std::vector<int16_t> out = render_sid(44100);
        EXPECT_GT(rms(out), 500.0) << c.sub_tune;
        // Five percent is about 12 Hz at the lower pitch, far less than the 120 Hz between the
        // two, so the wrong sub-tune fails.
        EXPECT_NEAR(pitch_of(out), c.hertz, c.hertz * 0.05) << c.sub_tune;
        sid_stop();
    }
}

TEST(SidKit, StopSilencesAndResumeAfterStopDoesNothing) {
    const std::vector<uint8_t> sid = small_psid();
    sid_start(sid.data(), static_cast<int32_t>(sid.size()), 2);
    sid_resume();
    sid_stop();
    // The stop has dropped the tune, so this resume has nothing to wake.
    sid_resume();
    EXPECT_EQ(rms(render_sid(4410)), 0.0);
}
