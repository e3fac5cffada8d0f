// SPDX-License-Identifier: GPL-2.0-or-later
// The embedded intro tune as the PSID library sees it: a well-formed version 2 header, four
// songs that start, jingles that end, and a third song that uses every part of the chip and
// runs for more than a minute before it repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "assets/psid_tune.h"
#include "platform/audio_kits.h"
#include "platform/platform.h"
#include "platform/sid_probe.h"

namespace {

constexpr int32_t rate = 44100;
constexpr int32_t step = 220;  // samples between register looks: about four a video frame

uint32_t be16(size_t at) { return (uint32_t{psid_tune[at]} << 8) | psid_tune[at + 1]; }

std::string header_text(size_t at) {
    std::string text;
    for (size_t i = at; i < at + 32 && psid_tune[i] != 0; ++i) text += static_cast<char>(psid_tune[i]);
    return text;
}

// Standard deviation: the 6581 adds a DC offset that is no sound.
double spread(const std::vector<int16_t>& samples, size_t first, size_t count) {
    double sum = 0.0;
    double square = 0.0;
    for (size_t i = first; i < first + count; ++i) {
        sum += samples[i];
        square += static_cast<double>(samples[i]) * samples[i];
    }
    const double mean = sum / static_cast<double>(count);
    return std::sqrt(std::max(0.0, square / static_cast<double>(count) - mean * mean));
}

std::vector<int16_t> render(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    sid_probe_render(samples.data(), static_cast<int32_t>(samples.size()));
    return samples;
}

// The SID registers as the tune left them, every `step` samples.
std::vector<std::vector<uint8_t>> register_trace(double seconds) {
    std::vector<std::vector<uint8_t>> trace;
    std::vector<int16_t> samples(step);
    for (int32_t i = 0; i < static_cast<int32_t>(seconds * rate / step); ++i) {
        sid_probe_render(samples.data(), step);
        std::vector<uint8_t> registers(32);
        sid_probe_registers(registers.data());
        trace.push_back(registers);
    }
    return trace;
}

struct note_on {
    double seconds;
    int32_t voice;  // 0..2
    uint32_t frequency;
    uint8_t control;
};

// Every gate that opens: the start of a note, with the pitch and waveform it starts with.
std::vector<note_on> notes_of(const std::vector<std::vector<uint8_t>>& trace) {
    std::vector<note_on> notes;
    for (size_t t = 1; t < trace.size(); ++t) {
        for (int32_t v = 0; v < 3; ++v) {
            const uint8_t* now = &trace[t][v * 7];
            if ((now[4] & 1) != 0 && (trace[t - 1][v * 7 + 4] & 1) == 0) {
                notes.push_back({static_cast<double>(t * step) / rate, v, now[0] | (uint32_t{now[1]} << 8), now[4]});
            }
        }
    }
    return notes;
}

void load(int32_t sub_tune) {
    ASSERT_TRUE(sid_probe_load(psid_tune, static_cast<int32_t>(sizeof(psid_tune)), sub_tune)) << sid_probe_error();
}

}  // namespace

TEST(IntroTune, TheHeaderDescribesAPalVersionTwoImageOfFourSongsStartingAtTheThird) {
    ASSERT_EQ(sizeof(psid_tune), 6190u);  // the length the program passes to the player
    EXPECT_EQ(std::string(psid_tune, psid_tune + 4), "PSID");
    struct field {
        size_t at;
        uint32_t value;
        const char* what;
    };
    const field fields[] = {
        {0x04, 2, "version"},
        {0x06, 0x7C, "data offset"},
        {0x08, 0, "load address (in the data)"},
        {0x0E, 4, "songs"},
        {0x10, 3, "start song"},
        {0x12, 0, "speed, songs 17..32"},
        {0x14, 0, "speed, songs 1..16: all 50 Hz"},
        {0x76, 0x0014, "flags: PAL, 6581"},
        {0x78, 0, "free page: the player's choice"},
        {0x7A, 0, "reserved"},
    };
    for (const field& f : fields) EXPECT_EQ(be16(f.at), f.value) << f.what;
    const uint32_t load_address = psid_tune[0x7C] | (uint32_t{psid_tune[0x7D]} << 8);
    const uint32_t end = load_address + static_cast<uint32_t>(sizeof(psid_tune)) - 0x7E;
    for (const uint32_t routine : {be16(0x0A), be16(0x0C)}) {
        EXPECT_GE(routine, load_address);
        EXPECT_LT(routine, end);
    }
    for (const size_t at : {size_t{0x16}, size_t{0x36}, size_t{0x56}}) {
        const std::string text = header_text(at);
        EXPECT_GE(text.size(), 4u) << "field at " << at;
        EXPECT_LT(text.size(), 32u) << "field at " << at << " needs its closing 0";
        for (const char c : text) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "field at " << at;
    }
}

TEST(IntroTune, TheLibraryReadsTheSameHeaderAndPacesEverySongByTheVerticalBlank) {
    load(2);
    const sid_probe_tune_info info = sid_probe_info();
    EXPECT_EQ(info.songs, 4);
    EXPECT_EQ(info.start_song, 3);
    EXPECT_EQ(info.init_address, static_cast<int32_t>(be16(0x0A)));
    EXPECT_EQ(info.play_address, static_cast<int32_t>(be16(0x0C)));
    EXPECT_TRUE(info.pal);
    EXPECT_TRUE(info.mos6581);
    EXPECT_EQ(info.name, header_text(0x16));
    EXPECT_EQ(info.author, header_text(0x36));
    EXPECT_EQ(info.released, header_text(0x56));
    for (int32_t song = 0; song < 4; ++song) {
        load(song);
        EXPECT_EQ(sid_probe_song_speed(), 0) << "song index " << song;
    }
}

// The jingles fall silent once they have played; the intro tune and the slow variation go on.
TEST(IntroTune, EverySongSoundsAtOnceAndOnlyTheJinglesEnd) {
    struct song {
        int32_t sub_tune;
        bool ends;
    };
    const song songs[] = {{0, true}, {1, false}, {2, false}, {3, true}};
    for (const song& s : songs) {
        load(s.sub_tune);
        const std::vector<int16_t> audio = render(30.0);
        EXPECT_GT(spread(audio, 0, 3 * rate), 300.0) << "song index " << s.sub_tune;
        const double late = spread(audio, 25 * rate, 5 * rate);
        if (s.ends) {
            EXPECT_LT(late, 20.0) << "song index " << s.sub_tune << " should have ended";
        } else {
            EXPECT_GT(late, 300.0) << "song index " << s.sub_tune << " stopped";
        }
        EXPECT_TRUE(sid_probe_playing()) << "song index " << s.sub_tune << ": the 6502 code crashed";
    }
}

TEST(IntroTune, TheIntroSongSoundsThroughoutItsFirstMinute) {
    load(2);
    const std::vector<int16_t> audio = render(60.0);
    for (size_t second = 0; second < 60; ++second) {
        EXPECT_GT(spread(audio, second * rate, rate), 300.0) << "near silence in second " << second;
    }
    EXPECT_TRUE(sid_probe_playing());
}

// Each voice plays many notes and the tune changes waveforms; somewhere the pitch steps within
// a held note (arpeggio), the pulse width moves (modulation), and the filter is routed, resonant
// and swept.
TEST(IntroTune, TheIntroSongUsesEveryVoiceTheirEffectsAndTheFilter) {
    load(2);
    const std::vector<std::vector<uint8_t>> trace = register_trace(60.0);
    const std::vector<note_on> notes = notes_of(trace);
    std::set<uint8_t> waveforms_of_tune;
    for (int32_t v = 0; v < 3; ++v) {
        int32_t count = 0;
        std::set<uint8_t> waveforms;
        for (const note_on& n : notes) {
            if (n.voice != v) continue;
            ++count;
            waveforms.insert(n.control & 0xF0);
        }
        for (const std::vector<uint8_t>& r : trace) {
            if ((r[v * 7 + 4] & 1) != 0) waveforms.insert(r[v * 7 + 4] & 0xF0);
        }
        EXPECT_GE(count, 60) << "voice " << v + 1;
        waveforms_of_tune.insert(waveforms.begin(), waveforms.end());
    }
    for (const uint8_t waveform : {uint8_t{0x20}, uint8_t{0x40}, uint8_t{0x80}}) {
        EXPECT_EQ(waveforms_of_tune.count(waveform), 1u) << "waveform " << int{waveform};
    }
    int32_t arpeggio_steps = 0;
    int32_t pulse_moves = 0;
    int32_t unresonant = 0;
    std::set<uint8_t> routes;
    std::set<uint8_t> types;
    std::set<uint32_t> cutoffs;
    for (size_t t = 8; t < trace.size(); ++t) {  // from the first frame on
        const std::vector<uint8_t>& r = trace[t];
        const std::vector<uint8_t>& before = trace[t - 1];
        for (int32_t v = 0; v < 3; ++v) {
            const uint8_t* now = &r[v * 7];
            const uint8_t* then = &before[v * 7];
            if ((now[4] & 1) == 0 || now[4] != then[4]) continue;  // not one held note
            const double ratio = static_cast<double>(now[0] | (now[1] << 8)) /
                                 std::max(1.0, static_cast<double>(then[0] | (then[1] << 8)));
            if (ratio > 1.05 || ratio < 1 / 1.05) ++arpeggio_steps;  // a semitone or more: no vibrato
            if ((now[4] & 0x40) != 0 && (now[2] != then[2] || now[3] != then[3])) ++pulse_moves;
        }
        routes.insert(r[0x17] & 0x07);
        if ((r[0x17] & 0xF0) == 0) ++unresonant;
        types.insert(r[0x18] & 0x70);
        cutoffs.insert(r[0x16] * 8u + (r[0x15] & 7u));
    }
    EXPECT_GE(arpeggio_steps, 1000);
    EXPECT_GE(pulse_moves, 1000);
    EXPECT_EQ(unresonant, 0);
    EXPECT_EQ(routes.count(0), 0u) << "some voice is always filtered";
    EXPECT_GE(types.size(), 2u) << "low pass and band pass";
    EXPECT_GE(cutoffs.size(), 100u) << "the cutoff sweeps";
}

// The driver silences a voice two frames before each fresh note (gate off, ADSR 0), so the
// envelope starts from zero rather than wherever the chip's counters left it.
TEST(IntroTune, FreshNotesStartFromAHardRestart) {
    load(2);
    const std::vector<std::vector<uint8_t>> trace = register_trace(30.0);
    int32_t starts = 0;
    int32_t prepared = 0;
    for (size_t t = 8; t < trace.size(); ++t) {
        for (int32_t v = 0; v < 3; ++v) {
            if ((trace[t][v * 7 + 4] & 1) == 0 || (trace[t - 1][v * 7 + 4] & 1) != 0) continue;
            ++starts;
            for (size_t back = 1; back <= 6; ++back) {
                const uint8_t* r = &trace[t - back][v * 7];
                if ((r[4] & 1) == 0 && r[5] == 0 && r[6] == 0) {
                    ++prepared;
                    break;
                }
            }
        }
    }
    ASSERT_GE(starts, 100);
    EXPECT_GE(prepared, starts * 8 / 10);
}

// The sequence of note starts (voice, pitch, waveform) becomes periodic, and its period spans
// more than a minute: the tune loops, but not before it has played a minute of music.
TEST(IntroTune, TheIntroSongRepeatsOnlyAfterMoreThanAMinute) {
    load(2);
    const std::vector<note_on> notes = notes_of(register_trace(100.0));
    size_t first = 0;
    while (first < notes.size() && notes[first].seconds < 10.0) ++first;
    const auto same = [&](size_t a, size_t b) {
        return notes[a].voice == notes[b].voice && notes[a].frequency == notes[b].frequency &&
               notes[a].control == notes[b].control;
    };
    double period = 0.0;
    for (size_t lag = 1; first + lag + 100 < notes.size() && period == 0.0; ++lag) {
        bool repeats = true;
        for (size_t i = first; i + lag < notes.size() && repeats; ++i) repeats = same(i, i + lag);
        if (repeats) period = notes[first + lag].seconds - notes[first].seconds;
    }
    EXPECT_GE(period, 60.0) << (period == 0.0 ? "no repetition within 100 seconds" : "repeats too soon");
}

// The program's own call: the kit plays the embedded tune's third song.
TEST(IntroTune, TheKitPlaysTheIntroSongFromTheEmbeddedImage) {
    sid_start(psid_tune, static_cast<int32_t>(sizeof(psid_tune)), 2);
    sid_resume();
    std::vector<int16_t> audio(5 * rate);
    sid_render(audio.data(), static_cast<int32_t>(audio.size()));
    sid_stop();
    EXPECT_GT(spread(audio, 0, audio.size()), 300.0);
}
