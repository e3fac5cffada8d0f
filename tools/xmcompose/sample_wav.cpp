// Rendered samples as 16-bit mono WAV files at the rate they were synthesised at.
#include "sample_wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>

// Builds each WAV whole in a string, header then frames, and writes it in one go. Numeric fields
// are split lowest byte first by shifting, so the host's byte order does not matter. The first
// file that fails ends the export.
static void put_le(std::string& out, uint32_t value, int32_t bytes) {
    for (int32_t i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

static std::string note_name(int32_t note) {
    const char* names[] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
    // Notes count from 1: note 50 gives 49 % 12 = 1 and 49 / 12 = 4, so C#4.
    return std::string(names[(note - 1) % 12]) + std::to_string((note - 1) / 12);
}

static bool write_wav(const std::string& path, const rendered_sample& sample, uint32_t rate) {
    const uint32_t data_bytes = static_cast<uint32_t>(sample.frames.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put_le(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);
    put_le(out, 1, 2);                 // integer PCM
    put_le(out, 1, 2);                 // mono
    put_le(out, rate, 4);
    put_le(out, rate * 2, 4);
    put_le(out, 2, 2);
    put_le(out, 16, 2);
    out += "data";
    put_le(out, data_bytes, 4);
    for (int16_t frame : sample.frames) put_le(out, static_cast<uint16_t>(frame), 2);
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

bool write_sample_wavs(const std::string& dir, const instrument_recipe& recipe, const std::vector<rendered_sample>& zones) {
    const uint32_t rate = static_cast<uint32_t>(std::lrint(recipe.rate));
    for (const rendered_sample& zone : zones) {
        // A lone zone needs no note in its file name; several would otherwise overwrite one
        // another.
        const std::string suffix = zones.size() == 1 ? "" : "-" + note_name(zone.zone_note);
        if (!write_wav(dir + "/" + recipe.name + suffix + ".wav", zone, rate)) return false;
    }
    return true;
}
