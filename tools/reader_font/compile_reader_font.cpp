// SPDX-License-Identifier: GPL-2.0-or-later
// compile_reader_font: checks assets/fonts/reader_font.txt and writes the font strip and palette
// as C++ arrays; with a third argument it also writes a 3x sample picture (PPM).
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/reader_font/font_source.h"

// Turns the font's text source into two generated C++ files and, on request, a picture. The source
// is read into lines, parsed and checked into a font_source, and written out only when no fault
// has been counted, since the parser returns a partly filled font after a fault. A failure at any
// stage goes through report_fault, and finish_run gives the exit status.
static const tool_description tool = {
    "compile_reader_font", "SOURCE OUTPUT_DIR [SAMPLE.ppm]",
    "Checks the reader font's text source (224 glyphs of 12 rows of 9 pixels, palette entries 0..7)\n"
    "and writes OUTPUT_DIR/reader_font.h and reader_font.cpp: the 12 x 2,048 font strip and the\n"
    "palette. SAMPLE.ppm, if given, receives every glyph three times its size, to look at.\n"};

// Each value is followed by a comma, the last one too, which a C++ initializer list allows.
// Breaking after indexes 47, 95 and so on puts 48 values on a line.
static std::string array_text(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        out += std::to_string(bytes[i]);
        out += (i % 48 == 47) ? ",\n" : ",";
    }
    return out;
}

// Flattens the palette to three bytes an entry: the green of entry 5 lands at 5 * 3 + 1 = 16.
// Entries the source leaves out stay 0.
static std::vector<uint8_t> palette_bytes(const font_source& font) {
    std::vector<uint8_t> bytes(768, 0);
    for (int32_t entry = 0; entry < 256; ++entry) {
        for (int32_t i = 0; i < 3; ++i) bytes[entry * 3 + i] = font.palette[entry][i];
    }
    return bytes;
}

static bool write_arrays(const std::string& source, const std::string& dir, const font_source& font) {
    // The banner names the source as the build gives it; the generated files are part of the build.
    const std::string banner = "// Generated from " + source + " by the reader font compiler; edit the source.\n";
    const std::string header =
        banner + "#pragma once\n#include <cstdint>\n\n" +
        "extern const uint8_t reader_font[24576];   // 12 rows of 2,048 pixels, palette entries 0..7\n" +
        "extern const uint8_t reader_palette[768];  // 256 entries of red, green, blue\n";
    // The generated code must include its header: a const array at namespace scope has internal
    // linkage in C++ unless an extern declaration comes first, and other files could not link to
    // it.
    const std::string code = banner + "#include \"assets/reader_font.h\"\n\n" +
                             "alignas(16) const uint8_t reader_font[24576] = {\n" + array_text(font_strip(font)) +
                             "\n};\n\n" + "const uint8_t reader_palette[768] = {\n" + array_text(palette_bytes(font)) +
                             "\n};\n";
    return write_file(dir + "/reader_font.h", header) && write_file(dir + "/reader_font.cpp", code);
}

// All glyphs 32..255 in 14 rows of 16 cells (a row per high hex digit, from 0x20), each pixel
// shown 3 x 3, cells 1 pixel apart on grey.
static bool write_sample(const std::string& path, const font_source& font) {
    // The extra 1 in width and height closes the grid with a gap on the far side: (16 * 10 + 1) *
    // 3 = 483 by (14 * 13 + 1) * 3 = 549 pixels.
    constexpr int32_t scale = 3, per_row = 16, pitch = cell_width + 1, line_pitch = cell_height + 1;
    const int32_t width = (per_row * pitch + 1) * scale;
    const int32_t height = (14 * line_pitch + 1) * scale;
    std::string pixels(static_cast<size_t>(width * height * 3), static_cast<char>(40));
    for (int32_t code = first_code; code <= last_code; ++code) {
        // Code 65 is the 33rd after 32, so column 1 and row 2: cx = 11, cy = 27, in unscaled
        // pixels.
        const int32_t cx = 1 + ((code - first_code) % per_row) * pitch;
        const int32_t cy = 1 + ((code - first_code) / per_row) * line_pitch;
        for (int32_t y = 0; y < cell_height * scale; ++y) {
            for (int32_t x = 0; x < cell_width * scale; ++x) {
                // Integer division repeats each font pixel three times both ways; x = 3, 4 and 5
                // all read column 1.
                const uint8_t p = font.cells[code][(y / scale) * cell_width + x / scale];
                const size_t at = static_cast<size_t>(((cy * scale + y) * width + cx * scale + x) * 3);
                for (int32_t i = 0; i < 3; ++i) pixels[at + i] = static_cast<char>(font.palette[p][i]);
            }
        }
    }
    return write_file(path, "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" + pixels);
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 3, status)) return status;
    const std::string source = argv[1];
    std::vector<std::string> lines;
    if (!read_lines(source, lines)) {
        report_fault(source, 1, "cannot read the font source" + read_refusal());
        return finish_run();
    }
    const font_source font = read_font_source(source, lines);
    if (fault_count() != 0) return finish_run();
    if (!write_arrays(source, argv[2], font)) {
        report_fault(source, 1, "cannot write the font arrays to " + shown_path(argv[2]));
    } else if (argc == 4 && !write_sample(argv[3], font)) {
        report_fault(source, 1, "cannot write the sample picture " + shown_path(argv[3]));
    }
    return finish_run();
}
