// The reader font compiler: checks assets/fonts/reader_font.txt and writes the font strip and
// palette as C++ arrays; with a fourth argument it also writes a 3x sample picture (PPM).
// Usage: compile_reader_font SOURCE OUTPUT_DIR [SAMPLE.ppm]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/reader_font/font_source.h"

static std::string array_text(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        out += std::to_string(bytes[i]);
        out += (i % 48 == 47) ? ",\n" : ",";
    }
    return out;
}

static std::vector<uint8_t> palette_bytes(const font_source& font) {
    std::vector<uint8_t> bytes(768, 0);
    for (int32_t entry = 0; entry < 256; ++entry) {
        for (int32_t i = 0; i < 3; ++i) bytes[entry * 3 + i] = font.palette[entry][i];
    }
    return bytes;
}

static bool write_arrays(const std::string& source, const std::string& dir, const font_source& font) {
    const std::string banner = "// Generated from " + source + " by the reader font compiler; edit the source.\n";
    std::ofstream header(dir + "/reader_font.h", std::ios::binary);
    header << banner << "#pragma once\n#include <cstdint>\n\n"
           << "extern const uint8_t reader_font[24576];   // 12 rows of 2,048 pixels, palette entries 0..7\n"
           << "extern const uint8_t reader_palette[768];  // 256 entries of red, green, blue\n";
    std::ofstream code(dir + "/reader_font.cpp", std::ios::binary);
    code << banner << "#include \"assets/reader_font.h\"\n\n"
         << "alignas(16) const uint8_t reader_font[24576] = {\n" << array_text(font_strip(font)) << "\n};\n\n"
         << "const uint8_t reader_palette[768] = {\n" << array_text(palette_bytes(font)) << "\n};\n";
    return header.good() && code.good();
}

// All glyphs 32..255 in 14 rows of 16 cells (a row per high hex digit, from 0x20), each pixel
// shown 3 x 3, cells 1 pixel apart on grey.
static bool write_sample(const std::string& path, const font_source& font) {
    constexpr int32_t scale = 3, per_row = 16, pitch = cell_width + 1, line_pitch = cell_height + 1;
    const int32_t width = (per_row * pitch + 1) * scale;
    const int32_t height = (14 * line_pitch + 1) * scale;
    std::string pixels(static_cast<size_t>(width * height * 3), static_cast<char>(40));
    for (int32_t code = first_code; code <= last_code; ++code) {
        const int32_t cx = 1 + ((code - first_code) % per_row) * pitch;
        const int32_t cy = 1 + ((code - first_code) / per_row) * line_pitch;
        for (int32_t y = 0; y < cell_height * scale; ++y) {
            for (int32_t x = 0; x < cell_width * scale; ++x) {
                const uint8_t p = font.cells[code][(y / scale) * cell_width + x / scale];
                const size_t at = static_cast<size_t>(((cy * scale + y) * width + cx * scale + x) * 3);
                for (int32_t i = 0; i < 3; ++i) pixels[at + i] = static_cast<char>(font.palette[p][i]);
            }
        }
    }
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n" << pixels;
    return out.good();
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: compile_reader_font SOURCE OUTPUT_DIR [SAMPLE.ppm]\n");
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s:1: cannot read the font source\n", source.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const font_source font = read_font_source(source, text.str());
    for (const std::string& e : font.errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!font.errors.empty()) return 1;
    if (!write_arrays(source, argv[2], font)) {
        std::fprintf(stderr, "%s:1: cannot write the font arrays to %s\n", source.c_str(), argv[2]);
        return 1;
    }
    if (argc == 4 && !write_sample(argv[3], font)) {
        std::fprintf(stderr, "%s:1: cannot write the sample picture %s\n", source.c_str(), argv[3]);
        return 1;
    }
    return 0;
}
