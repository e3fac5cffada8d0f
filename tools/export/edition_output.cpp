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

// The signals that end a run by default, each of which is met with the same cleanup: an
// interrupt, a closed terminal (SIGHUP), a closed pipe the messages go to (SIGPIPE), a quit.
static const int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT};

static void on_interrupt(int signal_number) {
    remove_noted_temporaries();
    _exit(128 + signal_number);
}

void remove_temporaries_on_interrupt() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : ending_signals) sigaddset(&action.sa_mask, signal_number);
    // A signal ignored when the run began (nohup's SIGHUP, a background job's SIGINT) ends
    // nothing, so it stays ignored.
    for (const int signal_number : ending_signals) {
        struct sigaction before {};
        if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal_number, &action, nullptr);
    }
}

// Signals wait while the final renames and the old edition's removal run, so an interrupt
// never strikes between them; it takes effect once they are done.
static void hold_interrupts(bool hold) {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : ending_signals) sigaddset(&set, signal_number);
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

// The temporary's name for a target: NAME.partial-PID, NAME cut short where a long one would
// push the temporary past the longest name a folder takes, so every name the system allows
// can be a target. The process number keeps two runs from sharing a temporary.
static std::string temporary_stem(const std::string& target) {
    constexpr size_t pid_digits = 10;  // more than any process number has
    const std::string suffix = ".partial-";
    std::string name = name_of(target);
    if (name.size() + suffix.size() + pid_digits > NAME_MAX) name.resize(NAME_MAX - suffix.size() - pid_digits);
    return name + suffix;
}

static std::string temporary_for(const std::string& target) {
    return folder_of(target) + "/" + temporary_stem(target) + std::to_string(getpid());
}

// NAME.partial-PID beside the target, left by a run that no longer lives (a killed one).
static void remove_stale_temporaries(const std::string& target) {
    const std::string prefix = temporary_stem(target);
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

static std::string system_error(int error) { return std::strerror(error); }

// The path a chain of links ends at, so every link stays and what the last one names is
// replaced (or made, when it names nothing yet); the path itself when it is no link. "" with
// `why` set for a chain that loops or runs longer than the system would follow.
static std::string followed(const std::string& path, std::string& why) {
    constexpr int longest_chain = 40;  // as many links as the kernel follows in one path
    std::string at = path;
    for (int hop = 0; hop <= longest_chain; ++hop) {
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
        char target[PATH_MAX];
        const ssize_t length = readlink(at.c_str(), target, sizeof target - 1);
        if (length <= 0) {
            why = system_error(errno);
            return "";
        }
        target[length] = '\0';
        at = target[0] == '/' ? std::string(target) : folder_of(at) + "/" + target;
    }
    why = "the symbolic links loop, or run longer than " + std::to_string(longest_chain) + " links";
    return "";
}

// The mode, owner and group of what an edition replaces go to what replaces it, as far as this
// user may set them: an owner of one's own (any, as root), a group one belongs to.
static void keep_ownership(int file, const struct stat& before) {
    if (fchown(file, before.st_uid, before.st_gid) != 0 && fchown(file, static_cast<uid_t>(-1), before.st_gid) != 0) {
        // neither is this user's to give: the new edition stays this user's own
    }
    fchmod(file, before.st_mode & 07777);
}

// Writes the whole text into a new file, with the mode and owner of `before` when it replaces
// one; false with errno set when any of it fails.
static bool write_new_file(const std::string& path, const std::string& contents, const struct stat* before) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return false;
    if (before != nullptr) keep_ownership(file, *before);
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
    std::string why;
    const std::string path = followed(given, why);
    if (path.empty()) return why;
    struct stat info {};
    const bool replaces = stat(path.c_str(), &info) == 0;
    if (replaces && !S_ISREG(info.st_mode)) return "not a regular file";
    remove_stale_temporaries(path);
    const std::string temporary = temporary_for(path);
    note_temporary(temporary);
    if (!write_new_file(temporary, contents, replaces ? &info : nullptr)) {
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

// A new folder is renamed into place, never over one another run made meanwhile; an old
// edition (or one that run made) is exchanged for the new one in one step and then removed from
// where the new one was made. "" when the new edition is in place.
static std::string put_folder_in_place(const std::string& temporary, const std::string& dir) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, dir.c_str(), RENAME_NOREPLACE) == 0) return "";
    if (errno != EEXIST) return system_error(errno);
    // Another export of the same folder may have put its edition there since it was judged.
    if (const std::string refusal = replaceable_folder(dir); !refusal.empty()) return refusal;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) != 0) return system_error(errno);
    remove_folder_and_files(temporary);
    return "";
}

std::string write_folder_atomically(const std::string& given,
                                    const std::vector<std::pair<std::string, std::string>>& files) {
    std::string why;
    std::string dir = followed(given, why);
    if (dir.empty()) return why;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string refusal = replaceable_folder(dir);
    if (!refusal.empty()) return refusal;
    remove_stale_temporaries(dir);
    const std::string temporary = temporary_for(dir);
    if (temporary.size() >= PATH_MAX || mkdir(temporary.c_str(), 0755) != 0) return system_error(errno);
    std::memcpy(temporary_folder, temporary.c_str(), temporary.size() + 1);
    for (const auto& [name, contents] : files) {
        const std::string path = temporary + "/" + name;
        struct stat file_before {};
        const bool replaces = lstat((dir + "/" + name).c_str(), &file_before) == 0 && S_ISREG(file_before.st_mode);
        note_temporary(path);
        if (!write_new_file(path, contents, replaces ? &file_before : nullptr)) {
            const int error = errno;
            remove_noted_temporaries();
            return name + ": " + system_error(error);
        }
    }
    // The folder takes the old one's mode only now, as one it may not write would refuse the files.
    struct stat folder_before {};
    if (stat(dir.c_str(), &folder_before) == 0) {
        const int folder = open(temporary.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            keep_ownership(folder, folder_before);
            close(folder);
        }
    }
    hold_interrupts(true);
    const std::string placed = put_folder_in_place(temporary, dir);
    if (!placed.empty()) remove_noted_temporaries();
    forget_temporaries();
    hold_interrupts(false);
    return placed;
}
