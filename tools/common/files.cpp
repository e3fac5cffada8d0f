// SPDX-License-Identifier: GPL-2.0-or-later
// Whole-file reads and all-or-nothing writes for the asset tools.
#include "tools/common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Inputs are checked and read whole through read_bytes, on which read_lines and
// write_file_if_changed are built; outputs go to a temporary name and are renamed into place. The
// reason for a failed read is kept in this one variable, shared by the whole process, so
// read_refusal must be asked before the next read replaces it.
static std::string last_refusal;  // why the last read failed; set by read_bytes only

static std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// Opened without blocking, so a FIFO with no writer is refused instead of waited on.
bool read_bytes(const std::string& path, std::vector<uint8_t>& bytes) {
    // An empty reason also means success at the end of the function, so one left from an earlier
    // read must go first.
    last_refusal.clear();
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        // A missing file leaves the reason empty; the false result alone tells it from a success.
        if (errno != ENOENT) last_refusal = std::string(": ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        last_refusal = ": it is " + kind_of(info.st_mode) + ", not a regular file";
        close(file);
        return false;
    }
    // Refuses by the stated size before bytes is touched, so the caller's buffer keeps its old
    // contents up to here.
    if (static_cast<uint64_t>(info.st_size) > largest_input_bytes) {
        last_refusal = ": it holds " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(largest_input_bytes >> 20) + " MiB an input may hold";
        close(file);
        return false;
    }
    bytes.clear();
    uint8_t block[65536];
    ssize_t got = 0;
    // A file that grows while it is read stops at the limit too.
    while (bytes.size() <= largest_input_bytes && (got = read(file, block, sizeof block)) != 0) {
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        bytes.insert(bytes.end(), block, block + got);
    }
    // Saved before close, which may itself change errno.
    const int error = got < 0 ? errno : 0;
    close(file);
    if (error != 0) last_refusal = std::string(": ") + std::strerror(error);
    // The loop can pass the limit by up to one block, which is how growth is noticed. On this
    // failure, or a read error, bytes holds a partial file.
    if (bytes.size() > largest_input_bytes)
        last_refusal = ": it grew past the " + std::to_string(largest_input_bytes >> 20) + " MiB an input may hold";
    return last_refusal.empty();
}

std::string read_refusal() { return last_refusal; }

// Appends to lines without clearing it. "a\n\nb\n" gives "a", "" and "b", an empty file gives
// nothing, and a '\r' before the '\n' stays in the line.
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
    // Closing flushes what is still buffered, so a full disk may show only here; the result counts
    // as much as that of fwrite.
    const bool closed = std::fclose(file) == 0;
    // The rename comes last, once all the data is written and closed, so until then path keeps its
    // former contents. On any failure the temporary is removed.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// A file that is missing or cannot be read counts as changed and goes on to the write. The
// comparison also replaces what read_refusal returns.
bool write_file_if_changed(const std::string& path, const std::string& text) {
    std::vector<uint8_t> present;
    if (read_bytes(path, present) && std::string(present.begin(), present.end()) == text) return true;
    return write_file(path, text);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    return write_file(path, std::string(bytes.begin(), bytes.end()));
}
