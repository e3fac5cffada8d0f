// SPDX-License-Identifier: GPL-2.0-or-later
// The music kits never step the waveform: a tune change, the sound switched off and on, the
// intro tune's start and its end at the hand-over are heard through SDL's disk driver, which
// writes the device's stream to a file exactly as it would have been played, and no two
// neighbouring samples of that stream lie further apart than a stated bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "small_images.h"

using namespace small_images;

namespace {

// 1/64 of full scale. The test tones are smooth (their own largest steps are under 300) and
// peak at more than six times this, so a cut anywhere but close to a zero crossing steps
// further than this.
constexpr int32_t largest_step_allowed = 512;

constexpr uint8_t note_c4 = 49, note_g4 = 56;  // a fifth apart: 131 and 196 Hz

// The device's stream goes to a file of the test's own.
std::string listen_on_disk(const char* name) {
    const std::string file = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    return file;
}

std::vector<int16_t> heard(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

void wait_ms(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Until the device's stream holds sound: the chip is made and the tune loaded beside the
// program, which takes half a second or more on a busy machine.
bool sound_begins_within(const std::string& file, int32_t seconds) {
    for (int32_t waited = 0; waited < seconds * 1000; waited += 20) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] != 0 || bytes[i + 1] != 0) return true;
        }
        wait_ms(20);
    }
    return false;
}

struct step_found {
    int32_t size = 0;
    size_t frame = 0;
};

step_found largest_step(const std::vector<int16_t>& samples, int32_t channels) {
    step_found largest;
    for (size_t i = static_cast<size_t>(channels); i < samples.size(); ++i) {
        const int32_t step = std::abs(samples[i] - samples[i - static_cast<size_t>(channels)]);
        if (step > largest.size) largest = {step, i / static_cast<size_t>(channels)};
    }
    return largest;
}

// What a tenth of a second of channel 0 holds: '0' silence, 'A' or 'B' one of the two tones
// sounding throughout it, '?' anything else (a fade, a change, a start); runs of the same are
// told once, '?' not at all.
std::string what_plays(const std::vector<int16_t>& samples, int32_t channels) {
    const size_t window = 4410, quarter = window / 4;
    std::string story;
    for (size_t first = 0; (first + window) * static_cast<size_t>(channels) <= samples.size(); first += window) {
        double quarter_sum[4] = {};
        int32_t rises = 0;
        bool below = false;
        for (size_t f = first; f < first + window; ++f) {
            const int16_t s = samples[f * static_cast<size_t>(channels)];
            quarter_sum[std::min<size_t>((f - first) / quarter, 3)] += static_cast<double>(s) * s;
            if (s < -500) below = true;
            if (below && s > 500) {
                ++rises;
                below = false;
            }
        }
        bool sounding = true;
        for (double sum : quarter_sum) sounding = sounding && std::sqrt(sum / quarter) > 2000;
        char what = '?';
        if (quarter_sum[0] + quarter_sum[1] + quarter_sum[2] + quarter_sum[3] == 0.0) what = '0';
        if (sounding && std::abs(rises - 13) <= 1) what = 'A';
        if (sounding && std::abs(rises - 20) <= 1) what = 'B';
        if (what != '?' && (story.empty() || story.back() != what)) story.push_back(what);
    }
    return story;
}

int16_t peak(const std::vector<int16_t>& samples) {
    int16_t p = 0;
    for (int16_t s : samples) p = std::max<int16_t>(p, static_cast<int16_t>(std::abs(s)));
    return p;
}

}  // namespace

TEST(Fades, ATuneChangeAndTheSoundOffAndOnLeaveNoStepInTheXmStream) {
    const std::string file = listen_on_disk("xm-fades-");
    // Slow enough that neither tone is struck again while the test listens.
    const std::vector<uint8_t> a = small_xm(xm_wave::sine, 31, 32, note_c4);
    const std::vector<uint8_t> b = small_xm(xm_wave::sine, 31, 32, note_g4);
    const auto play = [](const std::vector<uint8_t>& image) {
        xm_play(nullptr, 0, 0);  // as the music control starts a tune: stop, then start
        return xm_play(image.data(), static_cast<int32_t>(image.size()), 1);
    };
    ASSERT_NE(play(a), 0) << "the first tune starts from silence";
    wait_ms(400);
    play(b);  // a tune change
    wait_ms(400);
    xm_play(nullptr, 0, 0);  // the sound off
    wait_ms(400);
    play(b);  // and on again
    wait_ms(600);
    const std::vector<int16_t> stream = heard(file);
    ASSERT_GT(stream.size(), 44100u * 2) << "the disk driver wrote the stream";
    EXPECT_EQ(what_plays(stream, 2).substr(what_plays(stream, 2)[0] == '0' ? 1 : 0), "AB0B")
        << "each change happened, in order";
    EXPECT_GT(peak(stream), 6 * largest_step_allowed) << "loud enough that a cut would show";
    for (int32_t channel = 0; channel < 2; ++channel) {
        const std::vector<int16_t> one(stream.begin() + channel, stream.end());
        const step_found step = largest_step(one, 2);
        EXPECT_LE(step.size, largest_step_allowed) << "channel " << channel << ", frame " << step.frame;
    }
}

TEST(Fades, TheIntroTuneRisesAtItsStartAndFallsSilentBeforeTheHandOver) {
    const std::string file = listen_on_disk("sid-fades-");
    // Three voices in step, to be loud, rising over 16 ms as a tune's notes do, not at once.
    const std::vector<uint8_t> sid = small_psid(sid_triangle, 3, 2);
    sid_prepare();
    sid_start(sid.data(), static_cast<int32_t>(sid.size()), 0);
    sid_resume();
    ASSERT_TRUE(sound_begins_within(file, 20));
    wait_ms(300);
    sid_stop();  // the hand-over: the device is closed, its whole stream written
    const std::vector<int16_t> stream = heard(file);
    ASSERT_GT(stream.size(), 44100u / 4);
    EXPECT_EQ(stream.front(), 0);
    EXPECT_EQ(stream.back(), 0) << "it ends in silence, not mid-wave";
    EXPECT_GT(peak(stream), 6 * largest_step_allowed) << "loud enough that a cut would show";
    const step_found step = largest_step(stream, 1);
    EXPECT_LE(step.size, largest_step_allowed) << "frame " << step.frame << " of " << stream.size();
}
