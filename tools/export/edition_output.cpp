// SPDX-License-Identifier: GPL-2.0-or-later
// Writing an edition whole: temporaries beside the target, renames into place, and the cleanup
// of what a failed, interrupted or killed run leaves.
#include "tools/export/edition_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

// The paths this run may leave behind, kept where a signal handler can reach them: unlink and
// rmdir are safe to call from one, and nothing here allocates there.
constexpr int max_temporaries = 32;
static char temporaries[max_temporaries][PATH_MAX];
static volatile sig_atomic_t temporary_count = 0;
static char temporary_folder[PATH_MAX];  // made last, removed last; empty when none

static void note_temporary(const std::string& path) {
    if (temporary_count < max_temporaries && path.size() < PATH_MAX) {
        std::memcpy(temporaries[temporary_count], path.c_str(), path.size() + 1);
        temporary_count = temporary_count + 1;
    }
}

static void forget_temporaries() {
    temporary_count = 0;
    temporary_folder[0] = '\0';
}

static void remove_noted_temporaries() {
    for (int i = 0; i < temporary_count; ++i) unlink(temporaries[i]);
    if (temporary_folder[0] != '\0') rmdir(temporary_folder);
    forget_temporaries();
}

static void on_interrupt(int signal_number) {
    remove_noted_temporaries();
    _exit(128 + signal_number);
}

void remove_temporaries_on_interrupt() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Signals wait while the final renames and the old edition's removal run, so an interrupt
// never strikes between them; it takes effect once they are done.
static void hold_interrupts(bool hold) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

static std::string folder_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

static std::string name_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

static void remove_folder_and_files(const std::string& dir) {
    if (DIR* folder = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((dir + "/" + name).c_str());
        }
        closedir(folder);
    }
    rmdir(dir.c_str());
}

// NAME.partial-PID beside the target, left by a run that no longer lives (a killed one).
static void remove_stale_temporaries(const std::string& target) {
    const std::string prefix = name_of(target) + ".partial-";
    DIR* folder = opendir(folder_of(target).c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::strtol(digits.c_str(), nullptr, 10));
        if (pid == getpid() || (kill(pid, 0) == 0 || errno == EPERM)) continue;  // still running
        const std::string path = folder_of(target) + "/" + name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) remove_folder_and_files(path);
        else unlink(path.c_str());
    }
    closedir(folder);
}

// The path a link leads to, so the link stays and what it names is replaced; the path itself
// when it is no link or does not exist yet.
static std::string followed(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    // A link to nothing yet: the file it names is made.
    const ssize_t length = readlink(path.c_str(), resolved, sizeof resolved - 1);
    if (length <= 0) return path;
    resolved[length] = '\0';
    return resolved[0] == '/' ? std::string(resolved) : folder_of(path) + "/" + resolved;
}

static std::string system_error(int error) { return std::strerror(error); }

// Writes the whole text into a new file; false with errno set when any of it fails.
static bool write_new_file(const std::string& path, const std::string& contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return false;
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(file, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            close(file);
            errno = error;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (fsync(file) != 0 || close(file) != 0) return false;
    return true;
}

std::string write_file_atomically(const std::string& given, const std::string& contents) {
    const std::string path = followed(given);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return "not a regular file";
    remove_stale_temporaries(path);
    const std::string temporary = path + ".partial-" + std::to_string(getpid());
    note_temporary(temporary);
    if (!write_new_file(temporary, contents)) {
        const int error = errno;
        remove_noted_temporaries();
        return system_error(error);
    }
    hold_interrupts(true);
    const bool renamed = rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (!renamed) unlink(temporary.c_str());
    forget_temporaries();
    hold_interrupts(false);
    return renamed ? "" : system_error(error);
}

// An edition's file: NN-name.txt, a regular file.
static bool edition_file(const std::string& dir, const std::string& name) {
    struct stat info {};
    const bool numbered = name.size() > 7 && name[0] >= '0' && name[0] <= '9' && name[1] >= '0' && name[1] <= '9' &&
                          name[2] == '-' && name.compare(name.size() - 4, 4, ".txt") == 0;
    return numbered && lstat((dir + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "" when dir is absent or an earlier edition, else why it may not be replaced.
static std::string replaceable_folder(const std::string& dir) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0) return errno == ENOENT ? "" : system_error(errno);
    if (!S_ISDIR(info.st_mode)) return "not a folder";
    DIR* folder = opendir(dir.c_str());
    if (folder == nullptr) return system_error(errno);
    std::string refusal;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || edition_file(dir, name)) continue;
        refusal = "holds " + name +
                  ", which is no part of an edition; the edition replaces the folder whole, so "
                  "give it a folder of its own";
        break;
    }
    closedir(folder);
    return refusal;
}

std::string write_folder_atomically(const std::string& given,
                                    const std::vector<std::pair<std::string, std::string>>& files) {
    std::string dir = followed(given);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string refusal = replaceable_folder(dir);
    if (!refusal.empty()) return refusal;
    remove_stale_temporaries(dir);
    const std::string temporary = dir + ".partial-" + std::to_string(getpid());
    if (temporary.size() >= PATH_MAX || mkdir(temporary.c_str(), 0755) != 0) return system_error(errno);
    std::memcpy(temporary_folder, temporary.c_str(), temporary.size() + 1);
    for (const auto& [name, contents] : files) {
        const std::string path = temporary + "/" + name;
        note_temporary(path);
        if (!write_new_file(path, contents)) {
            const int error = errno;
            remove_noted_temporaries();
            return name + ": " + system_error(error);
        }
    }
    // A new folder is renamed into place; an old edition is exchanged for the new one in one
    // step and then removed from where the new one was made.
    hold_interrupts(true);
    const bool fresh = access(dir.c_str(), F_OK) != 0;
    const bool placed = fresh ? rename(temporary.c_str(), dir.c_str()) == 0
                              : renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) == 0;
    const int error = errno;
    if (placed && !fresh) {
        remove_folder_and_files(temporary);
    } else if (!placed) {
        remove_noted_temporaries();
    }
    forget_temporaries();
    hold_interrupts(false);
    return placed ? "" : system_error(error);
}
