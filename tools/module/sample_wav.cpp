// SPDX-License-Identifier: GPL-2.0-or-later
// Rendered samples as 16-bit mono WAV files at the rate they were synthesised at.
#include "tools/module/sample_wav.h"

#include <cmath>
#include <cstdint>

#include "tools/common/bytes.h"
#include "tools/common/files.h"

// Turns each zone of an instrument into a WAV file of its own. write_sample_wavs settles the rate
// and file names, asking note_name for a suffix when there are several zones, and write_wav builds
// the whole file in memory before handing it on.
static std::string note_name(int32_t note) {
    const char* names[] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
    // Notes count from 1: 49 gives index 0 and octave 4, "C-4". A note of 0 would index before the
    // table.
    return std::string(names[(note - 1) % 12]) + std::to_string((note - 1) / 12);
}

static bool write_wav(const std::string& path, const rendered_sample& sample, uint32_t rate) {
    const uint32_t data_bytes = static_cast<uint32_t>(sample.frames.size() * 2);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The size leaves out the 8 bytes up to its own end: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put_little_endian(out, 36 + data_bytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_little_endian(out, 16, 4);
    put_little_endian(out, 1, 2);  // integer PCM
    put_little_endian(out, 1, 2);  // mono
    put_little_endian(out, rate, 4);
    put_little_endian(out, rate * 2, 4);
    put_little_endian(out, 2, 2);
    put_little_endian(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_little_endian(out, data_bytes, 4);
    for (int16_t frame : sample.frames) put_little_endian(out, static_cast<uint16_t>(frame), 2);
    return write_file(path, out);
}

bool write_sample_wavs(const std::string& dir, const instrument_recipe& recipe,
                       const std::vector<rendered_sample>& zones) {
    const uint32_t rate = static_cast<uint32_t>(std::lrint(recipe.rate));
    for (const rendered_sample& zone : zones) {
        const std::string suffix = zones.size() == 1 ? "" : "-" + note_name(zone.zone_note);
        // The first failure stops the loop; files written before it stay.
        if (!write_wav(dir + "/" + recipe.name + suffix + ".wav", zone, rate)) return false;
    }
    return true;
}
