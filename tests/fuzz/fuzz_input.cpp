// SPDX-License-Identifier: GPL-2.0-or-later
// The fuzz targets' scratch files and the splitting of an input.
#include "tests/fuzz/fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Turns the fuzzer's bytes into what a target consumes: a file on disk, a list of lines or a small
// index. input_file takes its path from scratch_path, which makes the folder on the first call and
// keeps it in scratch for later ones, so a name used again overwrites the same file.
static std::string scratch;  // this process's folder, "" until first used

static void remove_scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

std::string scratch_path(const std::string& name) {
    if (scratch.empty()) {
        const char* base = std::getenv("TMPDIR");
        // mkdtemp writes the folder's real name over the X's, so it needs this writable string.
        std::string folder = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/vellorix-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        scratch = folder;
        std::atexit(remove_scratch);
    }
    return scratch + "/" + name;
}

std::string input_file(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = scratch_path(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    return path;
}

std::vector<std::string> input_lines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Steps over the newline: "a\n\nb\n" gives "a", "" and "b", with no empty line after the
        // last newline.
        start = end + 1;
    }
    return lines;
}

size_t input_choice(const uint8_t* data, size_t size, size_t count) {
    // The cast wraps bytes below '0' instead of going negative: '/' becomes 255, which with a
    // count of 2 chooses 1. count must not be 0.
    return size == 0 ? 0 : static_cast<uint8_t>(data[0] - '0') % count;
}
