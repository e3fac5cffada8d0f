// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the intro's sources, writing its assets, and the logo's colours.
#include "tools/intro_art/art_asset.h"

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"

// Holds the two ends of an asset tool's run and the layout of what it writes. art_call_answered
// settles the call and loads the source, and finish_art_output writes the file and ends the run.
// Between them the tools report faults into a shared count, which decides whether the output is
// written at all.
const bmp_colour logo_colours[logo_colour_count] = {{0, 0, 0}, {252, 254, 252}, {220, 86, 84}, {172, 2, 4}};

bool art_call_answered(const tool_description& tool, int argc, char** argv, std::vector<std::string>& lines,
                       int& status) {
    if (call_answered(tool, argc, argv, 2, 2, status)) return true;
    if (!read_lines(argv[1], lines)) {
        report_fault(argv[1], 1, "cannot read the file" + read_refusal());
        status = finish_run();
        return true;
    }
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return false;
}

int finish_art_output(const std::string& source, const std::string& output, const std::vector<uint8_t>& bytes) {
    // The count is tested first, so a source with faults leaves an existing output file untouched.
    if (fault_count() == 0 && !write_file(output, bytes)) report_fault(source, 1, "cannot write " + shown_path(output));
    return finish_run();
}

std::vector<uint8_t> palette_asset(const std::vector<bmp_colour>& palette, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> asset(768, 0);
    // Entry i fills bytes 3i to 3i + 2, so entry 1 is bytes 3 to 5. Entries past 255 are dropped,
    // which keeps the pixels starting at byte 768.
    for (size_t i = 0; i < palette.size() && i < 256; ++i) {
        asset[3 * i] = palette[i].red;
        asset[3 * i + 1] = palette[i].green;
        asset[3 * i + 2] = palette[i].blue;
    }
    asset.insert(asset.end(), pixels.begin(), pixels.end());
    return asset;
}
