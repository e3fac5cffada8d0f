// SPDX-License-Identifier: GPL-2.0-or-later
// Instrument blocks of a score: voices, filters, envelopes and the module's sample settings.
#include "tools/module/instrument_parse.h"

#include <cctype>
#include <string>

// Builds an instrument_recipe from the split words of an instrument block and checks it.
// begin_instrument appends the recipe, read_instrument_line takes one line of the block at a time
// and hands it to a reader chosen by its first word, and end_instrument fills in what was left out
// and checks the rules that span several lines. check_instruments_used needs the patterns, so it
// comes after the whole score. Faults go two ways: code after score_error relies on it not
// returning, while report_score_fault lets the checks go on, so one block can show several.
static bool valid_name(const std::string& text) {
    // The empty test must come first because text[0] is read next. The casts matter as well:
    // std::islower is undefined for a negative char, which a byte above 127 can be.
    if (text.empty() || !std::islower(static_cast<unsigned char>(text[0])) || note_from_text(text) != 0) return false;
    for (char c : text) {
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

void begin_instrument(score_data& score, const std::vector<source_token>& words) {
    // This runs before anything else because the lines below read words[1] and words[2] without a
    // test of their own.
    if (words.size() != 3 || !words[2].quoted) score_error(words[0].line, "write: instrument NAME \"Title\"");
    if (!valid_name(words[1].text))
        score_error(words[1].line, "an instrument name is lower case letters, digits and _ (and no note)");
    // A FastTracker 2 module stores an instrument's name in a field of 22 bytes.
    if (words[2].text.size() > 22) score_error(words[2].line, "the instrument title has more than 22 characters");
    for (const instrument_recipe& other : score.instruments) {
        if (other.name == words[1].text)
            score_error(words[1].line, "an instrument '" + words[1].text + "' exists already");
    }
    instrument_recipe recipe;
    recipe.name = words[1].text;
    recipe.title = words[2].text;
    recipe.line = words[0].line;
    // The seed follows from the instrument's place, so the same score gives the same seeds: 17 for
    // the first, 7936 for the second, 15855 for the third. It is taken before push_back, while
    // size() is still the number of earlier instruments. Putting a new instrument in front shifts
    // the seeds of those behind it, unless they have a seed line.
    recipe.seed = static_cast<uint32_t>(score.instruments.size() * 7919 + 17);
    score.instruments.push_back(recipe);
}

// count includes the key itself, so need(words, 3) asks for two values and says so in the message.
// Callers run it before they index words.
static void need(const std::vector<source_token>& words, size_t count) {
    if (words.size() != count)
        score_error(words[0].line, "'" + words[0].text + "' takes " + std::to_string(count - 1) + " value(s)");
}

// The key-value options after "osc KIND LEVEL".
static void read_voice_option(voice_recipe& voice, const std::vector<source_token>& words, size_t& i) {
    const std::string& key = words[i].text;
    const size_t values = key == "pwm" ? 2 : 1;
    // The last value sits at i + values and must lie inside the line. In "osc square 0.5 pwm 0.2
    // 3" pwm is word 3 and takes two values, so word 5 of 6 is the last one needed. Without this
    // test the reads of words[i + 1] and words[i + 2] could run past the end.
    if (i + values >= words.size()) score_error(words[i].line, "'" + key + "' needs a value");
    const source_token& value = words[i + 1];
    if (key == "ratio") voice.ratio = token_number(value, 0.01, 64.0);
    else if (key == "semi") voice.semitones = token_number(value, -48.0, 48.0);
    else if (key == "detune") voice.detune_cents = token_number(value, -100.0, 100.0);
    else if (key == "pw") voice.pulse_width = token_number(value, 0.05, 0.95);
    else if (key == "decay") voice.decay = token_number(value, 0.001, 20.0);
    else if (key == "mod") voice.mod_ratio = token_number(value, 0.01, 32.0);
    else if (key == "index") voice.index = token_number(value, 0.0, 30.0);
    else if (key == "to") voice.index_end = token_number(value, 0.0, 30.0);
    else if (key == "time") voice.index_time = token_number(value, 0.001, 20.0);
    else if (key == "pwm") {
        voice.pwm_depth = token_number(value, 0.0, 0.45);
        voice.pwm_rate = token_number(words[i + 2], 0.01, 50.0);
    } else {
        score_error(words[i].line, "unknown voice option '" + key + "'");
    }
    // Steps over the key and its values to the next key. The caller's loop has no step of its own
    // and would not end without this.
    i += values + 1;
}

static void read_voice(instrument_recipe& recipe, const std::vector<source_token>& words) {
    if (words.size() < 3) score_error(words[0].line, "write: osc KIND LEVEL [options]");
    voice_recipe voice;
    voice.kind = words[1].text;
    voice.line = words[0].line;
    if (voice.kind != "sine" && voice.kind != "triangle" && voice.kind != "saw" && voice.kind != "square" &&
        voice.kind != "fm")
        score_error(words[1].line, "an oscillator is sine, triangle, saw, square or fm, not '" + voice.kind + "'");
    voice.level = token_number(words[2], 0.0, 10.0);
    for (size_t i = 3; i < words.size();) read_voice_option(voice, words, i);
    // "to 0" is a valid target, so the test is for 0 or more, and a negative index_end stands for
    // no glide. A time given in the score is at least 0.001, so 0 means that none was given.
    if (voice.kind == "fm" && voice.index_end >= 0 && voice.index_time == 0)
        score_error(words[0].line, "an fm index glide ('to') needs a 'time'");
    recipe.voices.push_back(voice);
}

static void read_noise_or_partials(instrument_recipe& recipe, const std::vector<source_token>& words) {
    voice_recipe voice;
    voice.kind = words[0].text;
    voice.line = words[0].line;
    if (words.size() < 2) score_error(words[0].line, "'" + voice.kind + "' needs a level");
    voice.level = token_number(words[1], 0.0, 10.0);
    if (voice.kind == "noise") {
        // Noise takes exactly two words, or four with "decay" third. Four words with something
        // else in third place fall through to the length test and are refused there.
        if (words.size() == 4 && words[2].text == "decay") voice.decay = token_number(words[3], 0.001, 20.0);
        else if (words.size() != 2) score_error(words[0].line, "write: noise LEVEL [decay SECONDS]");
    } else {
        // The first number is the level and the rest are harmonics: "partials 0.8 1 0.5 0.25" has
        // level 0.8 and three harmonics. A level alone is refused.
        for (size_t i = 2; i < words.size(); ++i) voice.partials.push_back(token_number(words[i], 0.0, 1.0));
        if (voice.partials.empty()) score_error(words[0].line, "partials lists the amplitude of each harmonic");
    }
    recipe.voices.push_back(voice);
}

static void read_filter(instrument_recipe& recipe, const std::vector<source_token>& words) {
    if (words.size() < 3)
        score_error(words[0].line, "write: filter lowpass|highpass|bandpass HZ [q Q] [to HZ SECONDS]");
    filter_recipe filter;
    filter.kind = words[1].text;
    filter.line = words[0].line;
    if (filter.kind != "lowpass" && filter.kind != "highpass" && filter.kind != "bandpass")
        score_error(words[1].line, "a filter is lowpass, highpass or bandpass");
    filter.cutoff = token_number(words[2], 10.0, 24000.0);
    // The options may come in either order, and each branch moves i past its own values: in
    // "filter lowpass 800 q 2 to 200 0.5" i goes 3, 5, 8. An option whose values are cut off fails
    // its length test and ends in the error branch, so nothing is read past the end.
    for (size_t i = 3; i < words.size();) {
        if (words[i].text == "q" && i + 1 < words.size()) {
            filter.q = token_number(words[i + 1], 0.3, 30.0);
            i += 2;
        } else if (words[i].text == "to" && i + 2 < words.size()) {
            filter.cutoff_end = token_number(words[i + 1], 10.0, 24000.0);
            filter.time = token_number(words[i + 2], 0.001, 20.0);
            i += 3;
        } else {
            score_error(words[i].line, "a filter takes 'q Q' and 'to HZ SECONDS', not '" + words[i].text + "'");
        }
    }
    recipe.filters.push_back(filter);
}

// "envelope 0:64 8:40 30:0 sustain 1 loop 1 2"
static void read_envelope(instrument_recipe& recipe, const std::vector<source_token>& words) {
    // A later envelope line replaces the earlier points instead of adding to them.
    recipe.envelope.clear();
    size_t i = 1;
    // The points end at the first word without a colon. A point written after "sustain" or "loop"
    // is therefore refused by the second loop.
    for (; i < words.size() && words[i].text.find(':') != std::string::npos; ++i) {
        const std::string& text = words[i].text;
        const size_t colon = text.find(':');
        // Each half of TICK:LEVEL becomes a token of its own that carries the word's line, so
        // token_integer can check it like any other value.
        const int32_t tick = token_integer({text.substr(0, colon), words[i].line, false}, 0, 65535);
        const int32_t level = token_integer({text.substr(colon + 1), words[i].line, false}, 0, 64);
        // Equal ticks are refused too, so no two points share a tick. The first point has nothing
        // to be compared with; end_instrument checks that it is at tick 0.
        if (!recipe.envelope.empty() && tick <= recipe.envelope.back().first)
            score_error(words[i].line, "envelope ticks must rise from point to point");
        recipe.envelope.push_back({tick, level});
    }
    for (; i < words.size(); ++i) {
        if (words[i].text == "sustain" && i + 1 < words.size()) {
            // Point numbers count from 0, so 11 is the last of the twelve points allowed. Whether
            // the envelope really has that point is left to end_instrument. ++i takes the value
            // here, and the loop's own ++i then moves to the next option.
            recipe.envelope_sustain = token_integer(words[++i], 0, 11);
        } else if (words[i].text == "loop" && i + 2 < words.size()) {
            recipe.envelope_loop_start = token_integer(words[++i], 0, 11);
            recipe.envelope_loop_end = token_integer(words[++i], 0, 11);
        } else {
            score_error(words[i].line, "an envelope is points TICK:LEVEL, then 'sustain N' or 'loop A B'");
        }
    }
}

static void read_zones(instrument_recipe& recipe, const std::vector<source_token>& words) {
    recipe.zones.clear();
    for (size_t i = 1; i < words.size(); ++i) {
        const int32_t note = note_from_text(words[i].text);
        // note_from_text gives 0 for a word that is no note, so 0 never enters the list.
        if (note == 0) score_error(words[i].line, "'" + words[i].text + "' is no note like C-4 or F#2");
        if (!recipe.zones.empty() && note <= recipe.zones.back()) score_error(words[i].line, "zone notes must rise");
        recipe.zones.push_back(note);
    }
    if (recipe.zones.empty() || recipe.zones.size() > 16)
        score_error(words[0].line, "'note' lists 1 to 16 notes to render");
}

static void read_shape(instrument_recipe& recipe, const std::vector<source_token>& words) {
    const std::string& key = words[0].text;
    if (key == "chord") {
        // Cleared first, so the last chord line of a block is the one that counts.
        recipe.chord.clear();
        for (size_t i = 1; i < words.size(); ++i) recipe.chord.push_back(token_number(words[i], -36.0, 36.0));
        if (recipe.chord.empty()) score_error(words[0].line, "chord lists semitone offsets such as 0 4 7");
    } else if (key == "pitch") {
        need(words, 3);
        recipe.pitch_from = token_number(words[1], -48.0, 48.0);
        recipe.pitch_time = token_number(words[2], 0.001, 10.0);
    } else if (key == "echo") {
        need(words, 3);
        recipe.echo_delay = token_number(words[1], 0.01, 2.0);
        recipe.echo_feedback = token_number(words[2], 0.0, 0.9);
    } else if (key == "vibrato") {
        need(words, 5);
        recipe.vibrato_type = token_integer(words[1], 0, 3);
        recipe.vibrato_sweep = token_integer(words[2], 0, 255);
        recipe.vibrato_depth = token_integer(words[3], 0, 15);
        recipe.vibrato_rate = token_integer(words[4], 0, 63);
    } else {
        score_error(words[0].line, "unknown instrument setting '" + key + "'");
    }
}

void read_instrument_line(instrument_recipe& recipe, const std::vector<source_token>& words) {
    const std::string& key = words[0].text;
    if (key == "osc") return read_voice(recipe, words);
    if (key == "noise" || key == "partials") return read_noise_or_partials(recipe, words);
    if (key == "filter") return read_filter(recipe, words);
    if (key == "envelope") return read_envelope(recipe, words);
    if (key == "note") return read_zones(recipe, words);
    if (key == "chord" || key == "pitch" || key == "echo" || key == "vibrato") return read_shape(recipe, words);
    // The settings with several values have returned by now, and every key from here on takes
    // exactly one. The count is checked before the key is known, so an unknown key with two values
    // is told about its count first.
    need(words, 2);
    const source_token& value = words[1];
    if (key == "rate") recipe.rate = token_number(value, 4000.0, 96000.0);
    else if (key == "length") recipe.length = token_number(value, 0.005, 10.0);
    else if (key == "loop") recipe.loop = token_number(value, 0.001, 10.0);
    else if (key == "attack") recipe.attack = token_number(value, 0.0, 10.0);
    else if (key == "hold") recipe.hold = token_number(value, 0.0, 10.0);
    else if (key == "decay") recipe.decay = token_number(value, 0.0, 20.0);
    else if (key == "sustain") recipe.sustain = token_number(value, 0.0, 1.0);
    else if (key == "drive") recipe.drive = token_number(value, 0.0, 50.0);
    else if (key == "peak") recipe.peak = token_number(value, 0.05, 1.0);
    else if (key == "volume") recipe.volume = token_integer(value, 0, 64);
    else if (key == "pan") recipe.panning = token_integer(value, 0, 255);
    else if (key == "release") recipe.release = token_number(value, 0.0, 20.0);
    else if (key == "seed") recipe.seed = static_cast<uint32_t>(token_integer(value, 1, 1000000000));
    else score_error(words[0].line, "unknown instrument setting '" + key + "'");
}

// A loop repeats the last `loop` seconds unchanged, so everything that moves must settle first.
static void check_loop(const instrument_recipe& recipe) {
    // settle is the time in seconds before the loop begins: a sample of 2.0 with a loop of 0.5 has
    // 1.5 in which to come to rest. A loop as long as the sample leaves 0, so nothing may move at
    // all.
    const double settle = recipe.length - recipe.loop;
    const int32_t line = recipe.line;
    if (settle < 0) report_score_fault(line, "'" + recipe.name + "': the loop is longer than the sample");
    // Hold counts only when a decay follows it. With attack 0.2, hold 0.3 and decay 0.8 the level
    // moves until 1.3, which fits a settle time of 1.5.
    const double shaping = recipe.attack + (recipe.decay > 0 ? recipe.hold + recipe.decay : 0.0);
    // The small allowance absorbs rounding: 0.3 - 0.1 comes out just under 0.2 in a double, and an
    // attack of 0.2 would otherwise be refused there. The other time checks below use it for the
    // same reason.
    if (shaping > settle + 1e-9)
        report_score_fault(line, "'" + recipe.name +
                                     "': attack, hold and decay must end before the loop starts (a loop of the whole "
                                     "sample wants attack 0)");
    // The loop would repeat the level the decay ends on, which is silence when sustain is 0.
    if (recipe.decay > 0 && recipe.sustain <= 0)
        report_score_fault(line, "'" + recipe.name + "' decays to silence before its loop; give it a sustain level");
    if (recipe.pitch_time > settle + 1e-9)
        report_score_fault(line, "'" + recipe.name + "': the pitch glide must end before the loop starts");
    // An echo is refused whatever its length, unlike the movements above and below, which may stay
    // if they end in time.
    if (recipe.echo_delay > 0)
        report_score_fault(line, "'" + recipe.name + "': echo is for one-shot samples, not looped ones");
    for (const filter_recipe& filter : recipe.filters) {
        if (filter.time > settle + 1e-9)
            report_score_fault(filter.line, "this filter sweep must end before the loop starts");
    }
    for (const voice_recipe& voice : recipe.voices) {
        if (voice.decay > settle + 1e-9)
            report_score_fault(voice.line, "this voice's decay must end before the loop starts");
        if (voice.index_time > settle + 1e-9)
            report_score_fault(voice.line, "this fm index glide must end before the loop starts");
    }
}

// Runs once the block's last line is read, because its settings may come in any order and these
// rules compare them. The defaults are set before the checks that read them.
void end_instrument(instrument_recipe& recipe) {
    // Without a note line the instrument gets the single zone 49, so zones is not empty after
    // this.
    if (recipe.zones.empty()) recipe.zones.push_back(49);
    if (recipe.voices.empty())
        report_score_fault(recipe.line, "'" + recipe.name + "' has no osc, noise or partials: it would be silent");
    if (recipe.loop > 0) check_loop(recipe);
    if (recipe.envelope.empty()) {
        // The default envelope is flat at full level and sustains on its second point. It has to
        // be in place before front() is called below, which is undefined on an empty vector.
        recipe.envelope = {{0, 64}, {1, 64}};
        recipe.envelope_sustain = 1;
    }
    const int32_t points = static_cast<int32_t>(recipe.envelope.size());
    if (points > 12) report_score_fault(recipe.line, "'" + recipe.name + "': an envelope holds at most 12 points");
    if (recipe.envelope.front().first != 0)
        report_score_fault(recipe.line, "'" + recipe.name + "': the envelope must start at tick 0");
    // Points are numbered from 0, so with three points 2 is the highest number allowed and 3 is
    // refused.
    if (recipe.envelope_sustain >= points || recipe.envelope_loop_start >= points || recipe.envelope_loop_end >= points)
        report_score_fault(recipe.line,
                           "'" + recipe.name + "': an envelope sustain or loop point is past its last point");
    // A loop that starts and ends on the same point is accepted.
    if (recipe.envelope_loop_start > recipe.envelope_loop_end)
        report_score_fault(recipe.line, "'" + recipe.name + "': the envelope loop ends before it starts");
}

// Marks every instrument number found in the patterns, then reports those left unmarked. It does
// not look at the order, so an instrument counts as played even if its pattern is not in the
// order.
void check_instruments_used(const score_data& score) {
    // Cells number instruments from 1, so score.instruments[i] is used[i + 1], hence the extra
    // slot. Slot 0 takes the cells that hold 0, which then need no test of their own. The index is
    // not checked here, so a cell's number must not exceed the number of instruments.
    std::vector<bool> used(score.instruments.size() + 1, false);
    for (const pattern_data& pattern : score.patterns) {
        for (const cell& c : pattern.cells) used[c.instrument] = true;
    }
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        if (!used[i + 1])
            report_score_fault(score.instruments[i].line,
                               "instrument '" + score.instruments[i].name + "' is never played");
    }
}
