// SPDX-License-Identifier: GPL-2.0-or-later
// The module file: header, packed patterns, instruments with envelopes and delta-coded samples.
#include "tools/module/xm_writer.h"

#include <cmath>
#include <string>

#include "tools/common/bytes.h"

// Fields of one, two and four bytes; negative values wrap, as the format's delta coding wants.
static void put_byte(std::vector<uint8_t>& out, int32_t value) {
    put_little_endian(out, static_cast<uint32_t>(value), 1);
}
static void put_word(std::vector<uint8_t>& out, int32_t value) {
    put_little_endian(out, static_cast<uint32_t>(value), 2);
}
static void put_dword(std::vector<uint8_t>& out, int32_t value) {
    put_little_endian(out, static_cast<uint32_t>(value), 4);
}

static void put_text(std::vector<uint8_t>& out, const std::string& text, size_t width, char pad) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(i < text.size() ? text[i] : pad));
}

static void write_header(const score_data& score, std::vector<uint8_t>& out) {
    put_text(out, "Extended Module: ", 17, ' ');
    put_text(out, score.module_name, 20, '\0');
    put_byte(out, 0x1A);
    put_text(out, "VELLORIX xmcompose", 20, ' ');  // the tracker name the committed modules carry
    put_word(out, 0x0104);
    put_dword(out, 276);  // counted from here: this dword, 16 bytes of fields, 256 orders
    put_word(out, static_cast<int32_t>(score.order.size()));
    put_word(out, 0);  // restart position: the song loops to its first pattern
    put_word(out, score.channels);
    put_word(out, static_cast<int32_t>(score.patterns.size()));
    put_word(out, static_cast<int32_t>(score.instruments.size()));
    put_word(out, 1);  // linear frequency table
    put_word(out, score.speed);
    put_word(out, score.bpm);
    for (size_t i = 0; i < 256; ++i) put_byte(out, i < score.order.size() ? score.order[i] : 0);
}

// A cell in packed form: a flag byte naming the fields that follow; an empty cell is 0x80.
static void pack_cell(const cell& c, std::vector<uint8_t>& out) {
    const uint8_t fields[5] = {c.note, c.instrument, c.volume, c.effect, c.parameter};
    uint8_t flags = 0x80;
    for (int32_t i = 0; i < 5; ++i) {
        if (fields[i] != 0) flags = static_cast<uint8_t>(flags | (1 << i));
    }
    out.push_back(flags);
    for (int32_t i = 0; i < 5; ++i) {
        if (fields[i] != 0) out.push_back(fields[i]);
    }
}

static void write_pattern(const pattern_data& pattern, std::vector<uint8_t>& out) {
    std::vector<uint8_t> packed;
    bool empty = true;
    for (const cell& c : pattern.cells) {
        pack_cell(c, packed);
        if (c.note != 0 || c.instrument != 0 || c.volume != 0 || c.effect != 0 || c.parameter != 0) empty = false;
    }
    if (empty) packed.clear();  // size 0 stands for a pattern with no data at all
    put_dword(out, 9);
    put_byte(out, 0);
    put_word(out, pattern.rows);
    put_word(out, static_cast<int32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
}

// Each note plays the zone nearest to it; the boundaries lie halfway between zone notes.
static void write_sample_map(const std::vector<rendered_sample>& zones, std::vector<uint8_t>& out) {
    for (int32_t note = 1; note <= 96; ++note) {
        size_t chosen = 0;
        for (size_t z = 1; z < zones.size(); ++z) {
            if (2 * note >= zones[z - 1].zone_note + zones[z].zone_note) chosen = z;
        }
        put_byte(out, static_cast<int32_t>(chosen));
    }
}

static void write_envelope(const instrument_recipe& recipe, std::vector<uint8_t>& out) {
    for (size_t i = 0; i < 12; ++i) {
        put_word(out, i < recipe.envelope.size() ? recipe.envelope[i].first : 0);
        put_word(out, i < recipe.envelope.size() ? recipe.envelope[i].second : 0);
    }
    for (size_t i = 0; i < 12; ++i) {  // no panning envelope: every point at the centre
        put_word(out, 0);
        put_word(out, 32);
    }
}

// Ticks per second follow the tempo, so a release in seconds becomes a fadeout step per tick.
static int32_t fadeout_step(const instrument_recipe& recipe, int32_t bpm) {
    if (recipe.release <= 0) return 0xFFF;
    const double ticks = recipe.release * bpm * 0.4;
    const long step = std::lrint(65536.0 / ticks);
    return static_cast<int32_t>(step < 1 ? 1 : (step > 0xFFF ? 0xFFF : step));
}

static void write_instrument_header(const instrument_recipe& recipe, const std::vector<rendered_sample>& zones,
                                    int32_t bpm, std::vector<uint8_t>& out) {
    const size_t start = out.size();
    put_dword(out, 263);  // the size FastTracker 2 writes; sample headers start after it
    put_text(out, recipe.title, 22, '\0');
    put_byte(out, 0);
    put_word(out, static_cast<int32_t>(zones.size()));
    put_dword(out, 40);
    write_sample_map(zones, out);
    write_envelope(recipe, out);
    put_byte(out, static_cast<int32_t>(recipe.envelope.size()));
    put_byte(out, 0);
    put_byte(out, recipe.envelope_sustain < 0 ? 0 : recipe.envelope_sustain);
    put_byte(out, recipe.envelope_loop_start < 0 ? 0 : recipe.envelope_loop_start);
    put_byte(out, recipe.envelope_loop_end < 0 ? 0 : recipe.envelope_loop_end);
    put_byte(out, 0);
    put_byte(out, 0);
    put_byte(out, 0);
    put_byte(out, 1 | (recipe.envelope_sustain >= 0 ? 2 : 0) | (recipe.envelope_loop_start >= 0 ? 4 : 0));
    put_byte(out, 0);
    put_byte(out, recipe.vibrato_type);
    put_byte(out, recipe.vibrato_sweep);
    put_byte(out, recipe.vibrato_depth);
    put_byte(out, recipe.vibrato_rate);
    put_word(out, fadeout_step(recipe, bpm));
    while (out.size() < start + 263) out.push_back(0);
}

static void write_sample_header(const instrument_recipe& recipe, const rendered_sample& sample,
                                std::vector<uint8_t>& out) {
    put_dword(out, static_cast<int32_t>(sample.frames.size()) * 2);
    put_dword(out, sample.loop_start * 2);
    put_dword(out, sample.loop_length * 2);
    put_byte(out, recipe.volume);
    put_byte(out, sample.finetune);
    put_byte(out, 0x10 | (sample.loop_length > 0 ? 1 : 0));
    put_byte(out, recipe.panning);
    put_byte(out, sample.relative_note);
    put_byte(out, 0);  // reserved; 0xAD here would mean ADPCM data
    put_text(out, recipe.title, 22, '\0');
}

static void write_sample_data(const rendered_sample& sample, std::vector<uint8_t>& out) {
    int32_t previous = 0;
    for (int16_t frame : sample.frames) {
        put_word(out, frame - previous);  // wraps at 16 bits, as the format's delta coding does
        previous = frame;
    }
}

std::vector<uint8_t> write_module(const score_data& score, const std::vector<std::vector<rendered_sample>>& samples) {
    std::vector<uint8_t> out;
    write_header(score, out);
    for (const pattern_data& pattern : score.patterns) write_pattern(pattern, out);
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        write_instrument_header(score.instruments[i], samples[i], score.bpm, out);
        for (const rendered_sample& sample : samples[i]) write_sample_header(score.instruments[i], sample, out);
        for (const rendered_sample& sample : samples[i]) write_sample_data(sample, out);
    }
    return out;
}
