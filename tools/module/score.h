// SPDX-License-Identifier: GPL-2.0-or-later
// What a score describes: instrument recipes, patterns of cells and the order list.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One sound source of an instrument; `kind` is sine, triangle, saw, square, noise, fm or partials.
struct voice_recipe {
    std::string kind;
    double level = 1.0;
    double ratio = 1.0;      // frequency as a multiple of the played note's
    double semitones = 0.0;  // fixed offset from the played note
    double detune_cents = 0.0;
    double pulse_width = 0.5;  // square: share of the cycle spent high, 0.05 .. 0.95
    double pwm_depth = 0.0;    // square: swing of the pulse width
    double pwm_rate = 0.0;     // square: Hz of that swing
    double decay = 0.0;        // seconds to fall by 60 dB; 0 keeps the voice at its level
    double mod_ratio = 1.0;    // fm: modulator frequency as a multiple of the carrier's
    double index = 0.0;        // fm: modulation index at the start of the note
    double index_end = -1.0;   // fm: index reached after index_time; negative keeps `index`
    double index_time = 0.0;
    std::vector<double> partials;  // partials: amplitude of harmonic 1, 2, 3, ...
    int32_t line = 0;
};

// A state-variable filter; `kind` is lowpass, highpass or bandpass.
struct filter_recipe {
    std::string kind;
    double cutoff = 1000.0;  // Hz at the start of the note
    double q = 0.707;
    double cutoff_end = 0.0;  // Hz reached after `time`; 0 keeps the cutoff
    double time = 0.0;
    int32_t line = 0;
};

struct instrument_recipe {
    std::string name;   // how patterns refer to it
    std::string title;  // the instrument name stored in the module, at most 22 bytes
    int32_t line = 0;
    double rate = 33452.0;       // frames per second the sample is rendered at
    std::vector<int32_t> zones;  // notes 1..96 rendered as samples; the first is the hit note
    double length = 0.5;         // seconds of sample
    double loop = 0.0;           // seconds at the end of the sample that repeat; 0 = one shot
    std::vector<voice_recipe> voices;
    std::vector<double> chord = {0.0};  // semitone offsets every tonal voice sounds at
    double pitch_from = 0.0;            // semitones above the note at the start, gliding down
    double pitch_time = 0.0;
    std::vector<filter_recipe> filters;  // in series, in the order written
    double attack = 0.001;               // seconds
    double hold = 0.0;
    double decay = 0.0;       // seconds from full level to `sustain`; 0 = no decay
    double sustain = 0.0;     // 0..1, the level a decay ends at: by default it dies away
    double drive = 0.0;       // tanh saturation amount; 0 = clean
    double echo_delay = 0.0;  // seconds; one-shot samples only
    double echo_feedback = 0.0;
    double peak = 0.9;                                  // peak level of the stored sample, share of full scale
    int32_t volume = 64;                                // default sample volume 0..64
    int32_t panning = 128;                              // 0..255, 128 = centre
    std::vector<std::pair<int32_t, int32_t>> envelope;  // volume envelope (tick, 0..64)
    int32_t envelope_sustain = -1;
    int32_t envelope_loop_start = -1;
    int32_t envelope_loop_end = -1;
    double release = 0.1;      // seconds the note takes to fade after a key-off
    int32_t vibrato_type = 0;  // auto-vibrato: 0 sine, 1 square, 2 ramp down, 3 ramp up
    int32_t vibrato_sweep = 0;
    int32_t vibrato_depth = 0;
    int32_t vibrato_rate = 0;
    uint32_t seed = 1;  // noise generator start
};

// One channel of one row, as the module stores it.
struct cell {
    uint8_t note = 0;        // 0 none, 1..96, 97 key-off
    uint8_t instrument = 0;  // 0 none, 1-based
    uint8_t volume = 0;      // volume-column byte
    uint8_t effect = 0;
    uint8_t parameter = 0;
};

struct pattern_data {
    std::string name;
    int32_t rows = 64;
    std::vector<cell> cells;  // rows x channels, row-major
    int32_t line = 0;
};

struct score_data {
    std::string module_name;  // at most 20 bytes
    int32_t channels = 8;
    int32_t speed = 6;
    int32_t bpm = 125;
    std::vector<instrument_recipe> instruments;
    std::vector<pattern_data> patterns;
    std::vector<int32_t> order;  // pattern indices
};

// A sample ready to store: 16-bit frames and its tuning for the linear frequency table.
struct rendered_sample {
    std::vector<int16_t> frames;
    int32_t loop_start = 0;   // frames
    int32_t loop_length = 0;  // frames; 0 = no loop
    int32_t relative_note = 0;
    int32_t finetune = 0;
    int32_t zone_note = 49;
};

extern std::string score_path;  // the score being read, for error messages

// Records "score:line: message" and abandons what is being read: the rest of the line, or of
// the instrument being rendered (the reader goes on with the next, see read_or_skip).
[[noreturn]] void score_error(int32_t line, const std::string& message);
// Records "score:line: message" where the reading can go on as it is.
void report_score_fault(int32_t line, const std::string& message);
