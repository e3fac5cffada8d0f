// SPDX-License-Identifier: GPL-2.0-or-later
// Whole-file reads and all-or-nothing writes for the asset tools.
#include "tools/common/files.h"

#include <unistd.h>

#include <cstdio>

bool read_bytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    bytes.clear();
    uint8_t block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    const bool failed = std::ferror(file) != 0;  // a folder opens, but reading it fails
    std::fclose(file);
    return !failed;
}

bool read_lines(const std::string& path, std::vector<std::string>& lines) {
    std::vector<uint8_t> bytes;
    if (!read_bytes(path, bytes)) return false;
    const std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

bool write_file(const std::string& path, const std::string& text) {
    // The process number keeps two builds writing the same output from sharing a temporary.
    const std::string temporary = path + ".partial-" + std::to_string(getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool write_file_if_changed(const std::string& path, const std::string& text) {
    std::vector<uint8_t> present;
    if (read_bytes(path, present) && std::string(present.begin(), present.end()) == text) return true;
    return write_file(path, text);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    return write_file(path, std::string(bytes.begin(), bytes.end()));
}
