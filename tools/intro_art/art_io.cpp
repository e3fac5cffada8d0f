// File reading and writing and fault reporting shared by the intro's asset tools.
#include "art_io.h"

#include <cstdio>
#include <fstream>
#include <iterator>

// Carries a tool from its arguments to its exit status: open_text_source loads the lines, the tool
// reports faults through art_fault, and finish_output writes the asset only if none were counted.
// The counter is shared by the whole run and is never reset, so one fault anywhere holds back the
// output.
static int32_t fault_count = 0;  // faults reported by this run of the tool

bool read_text_lines(const std::string& path, std::vector<std::string>& lines) {
    // Binary mode leaves the line ends as they are in the file, so the '\r' is removed below in
    // the same way on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    // A last line without a line end is still read, and a line end at the very end adds no empty
    // line. Lines are appended to what the vector already holds.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

bool read_binary(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Replaces whatever the vector held; the empty braces stand for the end-of-stream iterator.
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool write_binary(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void art_fault(const std::string& path, int32_t line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, message.c_str());
    ++fault_count;
}

int32_t art_faults() { return fault_count; }

int32_t open_text_source(int argc, char** argv, const char* usage, std::vector<std::string>& lines) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    if (!read_text_lines(argv[1], lines)) {
        art_fault(argv[1], 1, "cannot read the file");
        return 1;
    }
    return 0;
}

int32_t finish_output(const std::string& source, const std::string& output, const std::vector<uint8_t>& bytes) {
    if (fault_count != 0) return 1;
    if (!write_binary(output, bytes)) {
        art_fault(source, 1, "cannot write " + output);
        return 1;
    }
    return 0;
}

std::vector<uint8_t> palette_asset(const std::vector<art_rgb>& palette, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> asset(768, 0);
    for (size_t i = 0; i < palette.size() && i < 256; ++i) {
        // The components are 32-bit, and the cast keeps only the low eight bits: 255 stays 255,
        // but 300 would become 44.
        asset[3 * i] = static_cast<uint8_t>(palette[i].red);
        asset[3 * i + 1] = static_cast<uint8_t>(palette[i].green);
        asset[3 * i + 2] = static_cast<uint8_t>(palette[i].blue);
    }
    asset.insert(asset.end(), pixels.begin(), pixels.end());
    return asset;
}
