// SPDX-License-Identifier: GPL-2.0-or-later
// The synthesiser: band-limited oscillators, FM, additive partials and noise, filtered,
// shaped and normalised, rendered once per zone note of an instrument.
#include "tools/module/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

// Renders a recipe to 16-bit samples through one buffer of doubles per zone. render_zone first
// fixes the frame counts and a base frequency that fits the loop in a zone_context, which the
// later stages read. The voices are then summed into the buffer, filtered, driven and enveloped in
// that order, and the result is scaled, rounded, tuned and checked at the loop seam. render_steps
// estimates the work from the recipe alone, without rendering.
constexpr double two_pi = 6.283185307179586;
constexpr double pi = 3.141592653589793;
constexpr double c4_hz = 261.6255653005986;  // the pitch of C-4 in equal temperament, A-4 = 440 Hz

// Everything one zone's rendering needs to know besides the recipe.
struct zone_context {
    double rate = 0;
    int32_t frames = 0;
    int32_t loop_frames = 0;  // 0 for a one-shot sample
    double base_hz = 0;       // the zone note's frequency, made periodic over the loop
};

// Note 58 is A-4, nine semitones above C-4 at 49, so 49 gives about 261.63 Hz.
static double note_hz(int32_t note) { return 440.0 * std::pow(2.0, (note - 58) / 12.0); }

// A looped sample must hold whole cycles of every periodic part, or the loop seam clicks.
static double periodic_hz(double hz, const zone_context& zone) {
    if (zone.loop_frames <= 0) return hz;
    // At 33452 frames per second a loop of 1000 frames holds 7.82 cycles of 261.63 Hz; rounded to
    // 8, the pitch becomes 267.62 Hz. At least one cycle is kept, as zero would stop the
    // oscillator.
    const double cycles = std::max(1.0, std::nearbyint(hz * zone.loop_frames / zone.rate));
    return cycles * zone.rate / zone.loop_frames;
}

// 1 at t = 0 falling to exactly 0 at t = span, the shape of a 60 dB exponential decay.
static double fall(double t, double span) {
    if (t >= span) return 0.0;
    // The factor is ln 1000, so the exponential reaches 0.001 at the end of the span. Taking that
    // off and dividing by 0.999 makes the ends exactly 1 and 0; halfway the value is about 0.031.
    return (std::exp(-6.907755278982137 * t / span) - 0.001) / 0.999;
}

// A linear attack, a hold at full level, then a fall to `sustain`, where it stays because fall()
// gives 0 past its span. With an attack of 0 the first test fails at t = 0, so nothing is divided
// by it.
static double amplitude_at(const instrument_recipe& recipe, double t) {
    if (t < recipe.attack) return t / recipe.attack;
    t -= recipe.attack;
    if (t < recipe.hold || recipe.decay <= 0) return 1.0;
    return recipe.sustain + (1.0 - recipe.sustain) * fall(t - recipe.hold, recipe.decay);
}

static double pitch_factor(const instrument_recipe& recipe, double t) {
    if (recipe.pitch_time <= 0 || t >= recipe.pitch_time) return 1.0;
    // Squaring what is left makes the glide fast at first and gentle at the end: from 12
    // semitones, 3 remain at half time, a factor of about 1.19.
    const double left = 1.0 - t / recipe.pitch_time;
    return std::pow(2.0, recipe.pitch_from * left * left / 12.0);
}

static int32_t harmonic_limit(double hz, double rate) {
    // Keeps the highest harmonic at or below 45% of the rate, short of the half where it would
    // alias: at 33452 frames per second C-4 gets 57. The fundamental is kept whatever its pitch,
    // and 600 bounds the work for very low notes.
    return std::clamp(static_cast<int32_t>(std::floor(0.45 * rate / std::max(hz, 1.0))), 1, 600);
}

// Band-limited sawtooth: the sum of sin(n theta) / n below the limit, by the Chebyshev recurrence.
static double saw_wave(double theta, int32_t harmonics) {
    // Each next sine is 2 cos(theta) times the current one minus the one before, so a single sine
    // and cosine serve all the harmonics.
    const double c2 = 2.0 * std::cos(theta);
    double previous = 0.0, current = std::sin(theta), sum = 0.0;
    for (int32_t n = 1; n <= harmonics; ++n) {
        sum += current / n;
        const double next = c2 * current - previous;
        previous = current;
        current = next;
    }
    // The full series jumps to pi/2 at the start of the cycle and falls to -pi/2, so this factor
    // brings it to about -1 .. 1.
    return sum * (2.0 / pi);
}

// Band-limited pulse of duty `width`, without its DC part.
static double pulse_wave(double theta, double width, int32_t harmonics) {
    // The series is centred on the middle of the pulse; the shift by half the width makes it high
    // from the start of the cycle. Two recurrences run side by side, cosines for the position and
    // sines for the width. At width 0.5 the even harmonics drop out.
    const double psi = theta - pi * width;
    const double cpsi = 2.0 * std::cos(psi), cwidth = 2.0 * std::cos(pi * width);
    double cos_prev = 1.0, cos_now = std::cos(psi);
    double sin_prev = 0.0, sin_now = std::sin(pi * width);
    double sum = 0.0;
    for (int32_t n = 1; n <= harmonics; ++n) {
        sum += sin_now * cos_now / n;
        const double cos_next = cpsi * cos_now - cos_prev;
        const double sin_next = cwidth * sin_now - sin_prev;
        cos_prev = cos_now;
        cos_now = cos_next;
        sin_prev = sin_now;
        sin_now = sin_next;
    }
    // The swing from low to high stays 2 at any width, but without DC it is not centred: width
    // 0.25 gives about 1.5 and -0.5.
    return sum * (4.0 / pi);
}

static double partials_wave(const std::vector<double>& amplitudes, double theta, int32_t harmonics) {
    const double c2 = 2.0 * std::cos(theta);
    double previous = 0.0, current = std::sin(theta), sum = 0.0;
    // Amplitudes listed beyond the harmonic limit are dropped, so high zones may sound fewer
    // partials than the recipe names.
    const int32_t count = std::min(harmonics, static_cast<int32_t>(amplitudes.size()));
    for (int32_t n = 1; n <= count; ++n) {
        sum += amplitudes[static_cast<size_t>(n) - 1] * current;
        const double next = c2 * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

static double triangle_wave(double phase) {
    const double p = phase - std::floor(phase);
    // Starts at -1, crosses 0 at a quarter and reaches 1 at half the cycle. It comes straight from
    // the phase, so the harmonic limit plays no part.
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

// A xorshift step: the same start gives the same noise on every render. The state must not be 0,
// since shifting and combining 0 gives 0 again.
static uint32_t next_random(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

static double fm_index_at(const voice_recipe& voice, double t) {
    if (voice.index_end < 0 || voice.index_time <= 0) return voice.index;
    // Moves in a straight line and then stays at the end value: from 4 to 1 over 0.2 s, the index
    // at 0.1 s is 2.5.
    const double share = std::min(t / voice.index_time, 1.0);
    return voice.index + (voice.index_end - voice.index) * share;
}

// One tonal voice at one chord offset, added into `out`.
static void add_tonal_voice(const instrument_recipe& recipe, const voice_recipe& voice, double chord,
                            const zone_context& zone, std::vector<double>& out) {
    // Offsets in semitones and cents add up in the exponent. The result is fitted to the loop
    // again, because a ratio or chord offset can turn a whole number of cycles into a fraction.
    const double hz = periodic_hz(
        zone.base_hz * voice.ratio * std::pow(2.0, (voice.semitones + chord) / 12.0 + voice.detune_cents / 1200.0),
        zone);
    const double mod_hz = periodic_hz(hz * voice.mod_ratio, zone);
    // The width swing has to close over the loop as well, or the pulse would change its width at
    // the seam.
    const double pwm_hz = voice.pwm_depth > 0 ? periodic_hz(voice.pwm_rate, zone) : 0.0;
    double phase = 0.0, mod_phase = 0.0;
    for (int32_t i = 0; i < zone.frames; ++i) {
        const double t = i / zone.rate;
        const double bend = pitch_factor(recipe, t);
        const double now_hz = hz * bend;
        const double theta = two_pi * phase;
        // Worked out again for every frame, as a falling pitch makes room for more harmonics.
        const int32_t harmonics = harmonic_limit(now_hz, zone.rate);
        double value = 0.0;
        if (voice.kind == "sine") value = std::sin(theta);
        else if (voice.kind == "triangle") value = triangle_wave(phase);
        else if (voice.kind == "saw") value = saw_wave(theta, harmonics);
        else if (voice.kind == "square") {
            const double width =
                std::clamp(voice.pulse_width + voice.pwm_depth * std::sin(two_pi * pwm_hz * t), 0.02, 0.98);
            value = pulse_wave(theta, width, harmonics);
        } else if (voice.kind == "fm") value = std::sin(theta + fm_index_at(voice, t) * std::sin(two_pi * mod_phase));
        else value = partials_wave(voice.partials, theta, harmonics);
        // This decay belongs to the voice alone; the instrument's envelope multiplies the sum of
        // all voices later, in shape_signal.
        const double level = voice.decay > 0 ? voice.level * fall(t, voice.decay) : voice.level;
        out[static_cast<size_t>(i)] += value * level;
        // The phase is added up frame by frame rather than taken from hz * t, so a gliding pitch
        // bends the wave without jumps. The modulator gets the same bend and keeps its ratio to
        // the carrier.
        phase += now_hz / zone.rate;
        mod_phase += mod_hz * bend / zone.rate;
        phase -= std::floor(phase);
        mod_phase -= std::floor(mod_phase);
    }
}

static void add_noise_voice(const voice_recipe& voice, uint32_t seed, const zone_context& zone,
                            std::vector<double>& out) {
    // The added 1 lets a seed of 0 start from 1.
    uint32_t state = seed * 2654435761u + 1u;
    for (int32_t i = 0; i < zone.frames; ++i) {
        const double t = i / zone.rate;
        // The upper 24 bits run from 0 to 16777215, which maps to -1 up to just under 1.
        const double white = (next_random(state) >> 8) / 8388608.0 - 1.0;
        const double level = voice.decay > 0 ? voice.level * fall(t, voice.decay) : voice.level;
        out[static_cast<size_t>(i)] += white * level;
    }
}

// A trapezoidal state-variable filter whose cutoff may glide exponentially.
static void apply_filter(const filter_recipe& filter, const zone_context& zone, std::vector<double>& signal) {
    double ic1 = 0.0, ic2 = 0.0;
    // The damping: a higher q means less of it and a sharper resonance. q must not be 0.
    const double k = 1.0 / filter.q;
    for (int32_t i = 0; i < zone.frames; ++i) {
        const double t = i / zone.rate;
        double cutoff = filter.cutoff;
        // The glide is even in pitch, not in Hz: from 1000 to 4000 Hz it passes 2000 at half time,
        // then stays at the end. It divides by `time`, so an end cutoff needs a time above 0.
        if (filter.cutoff_end > 0)
            cutoff *= std::pow(filter.cutoff_end / filter.cutoff, std::min(t / filter.time, 1.0));
        // The tangent below grows without bound towards half the rate, so the cutoff stops at 45%
        // of it.
        cutoff = std::min(cutoff, 0.45 * zone.rate);
        const double g = std::tan(pi * cutoff / zone.rate);
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double x = signal[static_cast<size_t>(i)];
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // The two states carry the filter to the next frame. They change only after v1 and v2,
        // which are computed from the old values.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        // v2 is the lowpass and v1 the bandpass part, scaled by k to pass its centre at level 1;
        // the highpass is what remains of the input after both.
        if (filter.kind == "lowpass") signal[static_cast<size_t>(i)] = v2;
        else if (filter.kind == "highpass") signal[static_cast<size_t>(i)] = x - k * v1 - v2;
        else signal[static_cast<size_t>(i)] = k * v1;
    }
}

// Drive, the amplitude envelope, echo and the closing fade of a one-shot sample.
static void shape_signal(const instrument_recipe& recipe, const zone_context& zone, std::vector<double>& signal) {
    // Dividing by this keeps an input of 1 at 1 whatever the drive.
    const double drive_norm = recipe.drive > 0 ? std::tanh(recipe.drive) : 1.0;
    for (int32_t i = 0; i < zone.frames; ++i) {
        double x = signal[static_cast<size_t>(i)];
        if (recipe.drive > 0) x = std::tanh(recipe.drive * x) / drive_norm;
        // The envelope follows the drive, so the amount of saturation does not fade along with the
        // note.
        signal[static_cast<size_t>(i)] = x * amplitude_at(recipe, i / zone.rate);
    }
    if (recipe.echo_delay > 0) {
        // At least one frame, or a frame would be added to itself.
        const int32_t delay = std::max(1, static_cast<int32_t>(std::lrint(recipe.echo_delay * zone.rate)));
        // Runs forward in place, so it reads frames that already hold echoes: a feedback of 0.5
        // repeats at 0.5, 0.25, 0.125 and so on.
        for (int32_t i = delay; i < zone.frames; ++i) {
            signal[static_cast<size_t>(i)] += recipe.echo_feedback * signal[static_cast<size_t>(i - delay)];
        }
    }
    if (zone.loop_frames == 0) {
        // About 2 ms, 68 frames at a rate of 33452. The last frame is multiplied by 0, so the
        // sample ends in silence without a click; a looped one is spared, as the fade would break
        // its seam.
        const int32_t fade = std::min(zone.frames, static_cast<int32_t>(std::lrint(0.002 * zone.rate)) + 1);
        for (int32_t j = 0; j < fade; ++j) {
            signal[static_cast<size_t>(zone.frames - 1 - j)] *= static_cast<double>(j) / fade;
        }
    }
}

// Relative note and finetune that make the zone note play the content at its true pitch.
static void tune_sample(const instrument_recipe& recipe, const zone_context& zone, rendered_sample& sample) {
    // Uses the base frequency after it was fitted to the loop, so the tuning makes up for that
    // shift. At a rate of 33452, four times 8363, an unlooped C-4 zone gives 24 steps.
    const double steps = 12.0 * std::log2(c4_hz * zone.rate / (8363.0 * zone.base_hz));
    int32_t relative = static_cast<int32_t>(std::floor(steps));
    int32_t fine = static_cast<int32_t>(std::lrint((steps - relative) * 128.0));
    // Rounding can fill up a whole semitone, as when 24 comes out as 23.9999; it is then carried
    // over so that finetune stays within 0 .. 127.
    if (fine == 128) {
        ++relative;
        fine = 0;
    }
    if (relative < -96 || relative > 95)
        score_error(recipe.line, "'" + recipe.name + "': its rate and notes need a relative note outside -96 .. 95");
    sample.relative_note = relative;
    sample.finetune = fine;
}

// A loop whose last frame does not lead smoothly into its first clicks on every pass.
static void check_loop_seam(const instrument_recipe& recipe, const rendered_sample& sample) {
    // A loop of one frame has no inner step to compare with.
    if (sample.loop_length < 2) return;
    const size_t start = static_cast<size_t>(sample.loop_start);
    const size_t end = sample.frames.size();
    int32_t largest_step = 0;
    for (size_t i = start + 1; i < end; ++i)
        largest_step = std::max(largest_step, std::abs(sample.frames[i] - sample.frames[i - 1]));
    const int32_t seam = std::abs(sample.frames[start] - sample.frames[end - 1]);
    // The seam is measured against the loop's own steps, with 64 to spare for quiet samples: if
    // the largest step is 100, a jump of 264 passes and 265 is refused.
    if (seam > 2 * largest_step + 64)
        score_error(recipe.line, "'" + recipe.name + "': its loop jumps by " + std::to_string(seam) +
                                     " at the seam, more than any step inside it");
}

static rendered_sample render_zone(const instrument_recipe& recipe, int32_t zone_note) {
    zone_context zone;
    zone.rate = recipe.rate;
    zone.frames = std::max(2, static_cast<int32_t>(std::lrint(recipe.length * recipe.rate)));
    zone.loop_frames = recipe.loop > 0 ? std::max(2, static_cast<int32_t>(std::lrint(recipe.loop * recipe.rate))) : 0;
    // A loop longer than the sample becomes the whole sample, which keeps loop_start from going
    // below 0.
    zone.loop_frames = std::min(zone.loop_frames, zone.frames);
    // Comes after loop_frames is set, because periodic_hz reads it.
    zone.base_hz = periodic_hz(note_hz(zone_note), zone);
    std::vector<double> signal(static_cast<size_t>(zone.frames), 0.0);
    for (const voice_recipe& voice : recipe.voices) {
        // Noise has no pitch, so it is added once and not per chord offset. The voice's line joins
        // the seed so that noise voices on different lines differ; moving such a line in the score
        // therefore changes its sound.
        if (voice.kind == "noise")
            add_noise_voice(voice, recipe.seed + static_cast<uint32_t>(voice.line), zone, signal);
        else
            for (double chord : recipe.chord) add_tonal_voice(recipe, voice, chord, zone, signal);
    }
    for (const filter_recipe& filter : recipe.filters) apply_filter(filter, zone, signal);
    shape_signal(recipe, zone, signal);
    double peak = 0.0;
    for (double x : signal) peak = std::max(peak, std::fabs(x));
    // Also guards the division by the peak below.
    if (peak < 1e-6) score_error(recipe.line, "'" + recipe.name + "' renders silence");
    rendered_sample sample;
    // Normalising makes the voices' levels count only against each other, unless drive is on,
    // which responds to their absolute size.
    const double scale = recipe.peak * 32767.0 / peak;
    sample.frames.reserve(signal.size());
    for (double x : signal)
        sample.frames.push_back(static_cast<int16_t>(std::clamp(std::lrint(x * scale), -32767L, 32767L)));
    sample.loop_length = zone.loop_frames;
    // The loop always takes the last frames, so the sample ends where it jumps back.
    sample.loop_start = zone.frames - zone.loop_frames;
    sample.zone_note = zone_note;
    tune_sample(recipe, zone, sample);
    check_loop_seam(recipe, sample);
    return sample;
}

// The oscillator steps the recipe takes to render: per zone its frames times, for every tonal
// voice at every chord offset, the harmonics summed at its lowest pitch (one for a sine, a
// triangle, FM or noise). An upper bound, as the pitch only rises from there.
double render_steps(const instrument_recipe& recipe) {
    const double frames = std::max(2.0, recipe.length * recipe.rate);
    double lowest_chord = 0.0;
    // Starts from 0, so a chord of purely positive offsets is judged at the note itself, which can
    // only raise the estimate.
    for (double offset : recipe.chord) lowest_chord = std::min(lowest_chord, offset);
    double steps = 0.0;
    for (int32_t note : recipe.zones) {
        for (const voice_recipe& voice : recipe.voices) {
            if (voice.kind == "noise") {
                steps += frames;
                continue;
            }
            const double semitones = voice.semitones + lowest_chord + std::min(0.0, recipe.pitch_from);
            // A full 100 cents is taken off in place of the voice's own detune, which covers any
            // detune down to that much.
            const double hz = note_hz(note) * voice.ratio * std::pow(2.0, semitones / 12.0 - 100.0 / 1200.0);
            double harmonics = 1.0;
            if (voice.kind == "saw" || voice.kind == "square") harmonics = harmonic_limit(hz, recipe.rate);
            if (voice.kind == "partials")
                harmonics =
                    std::min<double>(harmonic_limit(hz, recipe.rate), static_cast<double>(voice.partials.size()));
            steps += frames * harmonics * static_cast<double>(recipe.chord.size());
        }
    }
    return steps;
}

// The samples come back in the order of recipe.zones. A fault in one zone leaves through
// score_error, so no partial list is returned.
std::vector<rendered_sample> render_instrument(const instrument_recipe& recipe) {
    std::vector<rendered_sample> samples;
    for (int32_t note : recipe.zones) samples.push_back(render_zone(recipe, note));
    return samples;
}
