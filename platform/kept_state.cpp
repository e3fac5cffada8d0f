// SPDX-License-Identifier: GPL-2.0-or-later
// Kept state on the desktop: small text files in the user's XDG state folder,
// $XDG_STATE_HOME/vellorix or else ~/.local/state/vellorix, each replaced whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

constexpr size_t longest_state = 4096;  // a kept place is a few dozen bytes; more is no state of ours

// The XDG base folder: XDG_STATE_HOME counts only as an absolute path; a relative one is ignored.
static std::string state_folder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/vellorix";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/vellorix";
    return "";
}

std::string kept_state_where(const char* name) {
    const std::string folder = state_folder();
    return folder.empty() ? "" : folder + "/" + name;
}

static std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

int32_t kept_state_read(const char* name, std::string& text) {
    const std::string path = kept_state_where(name);
    if (path.empty()) return kept_nothing;
    struct stat info {};
    // A link is followed; what it names must be a regular file like any other.
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return kept_nothing;
        text = failure("cannot look at it");
        return kept_unreadable;
    }
    // A FIFO would stop the start, a device or a folder is no state of ours.
    if (!S_ISREG(info.st_mode)) {
        text = "not a regular file";
        return kept_unreadable;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        text = failure("cannot open it");
        return kept_unreadable;
    }
    std::string read_text;
    char buffer[1024];
    ssize_t got = 0;
    while (read_text.size() <= longest_state && (got = read(fd, buffer, sizeof buffer)) > 0) {
        read_text.append(buffer, static_cast<size_t>(got));
    }
    const int read_errno = errno;
    close(fd);
    if (got < 0) {
        errno = read_errno;
        text = failure("cannot read it");
        return kept_unreadable;
    }
    if (read_text.size() > longest_state) {
        text = "longer than " + std::to_string(longest_state) + " bytes";
        return kept_unreadable;
    }
    text = read_text;
    return kept_read;
}

// Each missing folder on the way is made private to the user, as XDG asks of a state folder.
static bool make_folders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

static bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Written beside the kept file and renamed over it, so a crash or a full disk leaves the old
// state or the new one, never half of either.
std::string kept_state_write(const char* name, const std::string& text) {
    const std::string path = kept_state_where(name);
    if (path.empty()) return "there is no home folder (HOME is not set)";
    if (!make_folders(path.substr(0, path.rfind('/')))) return failure("cannot make its folder");
    const std::string partial = path + ".partial-" + std::to_string(getpid());
    const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return failure("cannot write it");
    const bool written = write_all(fd, text) && fsync(fd) == 0;
    const int write_errno = errno;
    close(fd);
    if (!written || rename(partial.c_str(), path.c_str()) != 0) {
        const int why = written ? errno : write_errno;
        unlink(partial.c_str());
        errno = why;
        return failure("cannot write it");
    }
    return "";
}
