// SPDX-License-Identifier: GPL-2.0-or-later
// Writing an edition whole on Windows: temporaries beside the target, renames into place, and
// the cleanup of what a failed, interrupted or killed run leaves. Windows has no exchange of two
// folders in one step, so an earlier text edition is first moved aside (TARGET.partial-PID-old)
// and the next run puts it back should a run be killed between the two renames.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/export/edition_output.h"

// The paths this run may leave behind. The console's Ctrl+C handler runs on a thread of its
// own: it takes the lock, so it never strikes while the final renames run.
static CRITICAL_SECTION temporaries_lock;
static std::vector<std::string> temporaries;  // files, then the folder they are in
static bool lock_ready = false;

static void lock_temporaries(bool hold) {
    if (!lock_ready) return;
    if (hold) EnterCriticalSection(&temporaries_lock);
    else LeaveCriticalSection(&temporaries_lock);
}

static void note_temporary(const std::string& path) {
    lock_temporaries(true);
    temporaries.push_back(path);
    lock_temporaries(false);
}

static bool is_folder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Last noted first: the files go before the folder that holds them. Called with the lock held.
static void remove_noted_temporaries() {
    for (auto path = temporaries.rbegin(); path != temporaries.rend(); ++path) {
        if (is_folder(*path)) RemoveDirectoryA(path->c_str());
        else DeleteFileA(path->c_str());
    }
    temporaries.clear();
}

// What a failed write leaves goes at once.
static void abandon_temporaries() {
    lock_temporaries(true);
    remove_noted_temporaries();
    lock_temporaries(false);
}

static BOOL WINAPI on_interrupt(DWORD event) {
    lock_temporaries(true);
    remove_noted_temporaries();
    // 128 + SIGINT for Ctrl+C, 128 + SIGTERM for Ctrl+Break and a closed console, as elsewhere.
    ExitProcess(event == CTRL_C_EVENT ? 130 : 143);
}

void remove_temporaries_on_interrupt() {
    InitializeCriticalSection(&temporaries_lock);
    lock_ready = true;
    SetConsoleCtrlHandler(on_interrupt, TRUE);
}

static std::string system_error(DWORD error) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

static size_t last_separator(const std::string& path) { return path.find_last_of("/\\"); }

static std::string folder_of(const std::string& path) {
    const size_t slash = last_separator(path);
    return slash == std::string::npos ? "." : slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

static std::string name_of(const std::string& path) {
    const size_t slash = last_separator(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

static void remove_folder_and_files(const std::string& dir) {
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            if (name != "." && name != "..") DeleteFileA((dir + "\\" + name).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(dir.c_str());
}

static bool process_lives(DWORD pid) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// NAME.partial-PID (and NAME.partial-PID-old) beside the target, left by a run that no longer
// lives. An old edition moved aside by a run killed before the new one took its place goes back.
static void remove_stale_temporaries(const std::string& target) {
    const std::string prefix = name_of(target) + ".partial-";
    const std::string folder = folder_of(target);
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + "\\" + prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::string> stale;
    do {
        const std::string name = entry.cFileName;
        std::string digits = name.substr(prefix.size());
        const bool moved_aside = digits.size() > 4 && digits.compare(digits.size() - 4, 4, "-old") == 0;
        if (moved_aside) digits.resize(digits.size() - 4);
        if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const unsigned long long number = std::strtoull(digits.c_str(), nullptr, 10);
        if (number > MAXDWORD) continue;
        const DWORD pid = static_cast<DWORD>(number);
        if (pid == GetCurrentProcessId() || process_lives(pid)) continue;
        const std::string path = folder + "\\" + name;
        if (moved_aside && !is_folder(target) && GetFileAttributesA(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
            MoveFileExA(path.c_str(), target.c_str(), 0)) {
            continue;
        }
        stale.push_back(path);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    for (const std::string& path : stale) {
        if (is_folder(path)) remove_folder_and_files(path);
        else DeleteFileA(path.c_str());
    }
}

// What a link leads to, so the link stays and what it names is replaced; the path itself when
// it is no link, or leads nowhere yet.
static std::string followed(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    char resolved[MAX_PATH * 4];
    const DWORD length = GetFinalPathNameByHandleA(file, resolved, sizeof resolved, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    return length > 0 && length < sizeof resolved ? std::string(resolved, length) : path;
}

// "" when path is absent or an ordinary file on a disk; else what it is not.
static std::string regular_or_absent(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "not a regular file";
    }
    // Device names (NUL, CON, COM1) and pipes open as something other than a disk file.
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_DISK ? "" : "not a regular file";
}

// Writes the whole text into a new file; false with the error in *error when any of it fails.
static bool write_new_file(const std::string& path, const std::string& contents, DWORD* error) {
    // Shared for deletion, so an interrupt can remove it while it is still open.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < contents.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<size_t>(contents.size() - done, 1 << 20));
        DWORD written = 0;
        ok = WriteFile(file, contents.data() + done, piece, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(file);
    if (!ok) *error = GetLastError();
    CloseHandle(file);
    return ok;
}

static std::string temporary_name(const std::string& path) {
    return path + ".partial-" + std::to_string(GetCurrentProcessId());
}

std::string write_file_atomically(const std::string& given, const std::string& contents) {
    const std::string path = followed(given);
    const std::string refusal = regular_or_absent(path);
    if (!refusal.empty()) return refusal;
    remove_stale_temporaries(path);
    const std::string temporary = temporary_name(path);
    note_temporary(temporary);
    DWORD error = 0;
    if (!write_new_file(temporary, contents, &error)) {
        abandon_temporaries();
        return system_error(error);
    }
    lock_temporaries(true);
    const bool renamed =
        MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    error = GetLastError();
    if (!renamed) DeleteFileA(temporary.c_str());
    temporaries.clear();
    lock_temporaries(false);
    return renamed ? "" : system_error(error);
}

// An edition's file: NN-name.txt, a plain file.
static bool edition_file(const WIN32_FIND_DATAA& entry) {
    const std::string name = entry.cFileName;
    const bool numbered = name.size() > 7 && name[0] >= '0' && name[0] <= '9' && name[1] >= '0' && name[1] <= '9' &&
                          name[2] == '-' && name.compare(name.size() - 4, 4, ".txt") == 0;
    const DWORD odd = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return numbered && (entry.dwFileAttributes & odd) == 0;
}

// "" when dir is absent or an earlier edition, else why it may not be replaced.
static std::string replaceable_folder(const std::string& dir) {
    const DWORD attributes = GetFileAttributesA(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? "" : system_error(error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return "not a folder";
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return system_error(GetLastError());
    std::string refusal;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == ".." || edition_file(entry)) continue;
        refusal = "holds " + name +
                  ", which is no part of an edition; the edition replaces the folder whole, so "
                  "give it a folder of its own";
        break;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return refusal;
}

// The new folder into place: a fresh one by one rename; an old edition is moved aside first,
// put back if the new one cannot take its place, and removed once it has. Called with the lock.
static DWORD place_folder(const std::string& temporary, const std::string& dir) {
    if (GetFileAttributesA(dir.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return MoveFileExA(temporary.c_str(), dir.c_str(), 0) ? 0 : GetLastError();
    }
    const std::string aside = temporary + "-old";
    if (!MoveFileExA(dir.c_str(), aside.c_str(), 0)) return GetLastError();
    if (!MoveFileExA(temporary.c_str(), dir.c_str(), 0)) {
        const DWORD error = GetLastError();
        MoveFileExA(aside.c_str(), dir.c_str(), 0);
        return error;
    }
    remove_folder_and_files(aside);
    return 0;
}

std::string write_folder_atomically(const std::string& given,
                                    const std::vector<std::pair<std::string, std::string>>& files) {
    std::string dir = followed(given);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    const std::string refusal = replaceable_folder(dir);
    if (!refusal.empty()) return refusal;
    remove_stale_temporaries(dir);
    const std::string temporary = temporary_name(dir);
    if (!CreateDirectoryA(temporary.c_str(), nullptr)) return system_error(GetLastError());
    note_temporary(temporary);
    for (const auto& [name, contents] : files) {
        const std::string path = temporary + "\\" + name;
        note_temporary(path);
        DWORD error = 0;
        if (!write_new_file(path, contents, &error)) {
            abandon_temporaries();
            return name + ": " + system_error(error);
        }
    }
    lock_temporaries(true);
    const DWORD error = place_folder(temporary, dir);
    if (error != 0) remove_noted_temporaries();
    temporaries.clear();
    lock_temporaries(false);
    return error == 0 ? "" : system_error(error);
}
