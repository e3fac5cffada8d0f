// SPDX-License-Identifier: GPL-2.0-or-later
// Kept state on Windows: a small file per name in the user's local application data folder
// (%LOCALAPPDATA%\vellorix), read and written only when the reader asks for a kept place.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"

constexpr DWORD longest_state = 4096;  // a kept place is a few dozen bytes; more is no state of ours

// Wide all the way, as the user's folder may hold any character; the names are our own ASCII.
static std::wstring state_folder() {
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || local[0] == L'\0') return L"";
    return std::wstring(local) + L"\\vellorix";
}

static std::wstring wide_path(const char* name) {
    const std::wstring folder = state_folder();
    if (folder.empty()) return L"";
    return folder + L"\\" + std::wstring(name, name + std::char_traits<char>::length(name));
}

static std::string narrow(const std::wstring& wide) {
    if (wide.empty()) return "";
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), size, nullptr, nullptr);
    return text;
}

std::string kept_state_where(const char* name) { return narrow(wide_path(name)); }

static std::string failure(const char* what) {
    return std::string(what) + ": Windows error " + std::to_string(GetLastError());
}

int32_t kept_state_read(const char* name, std::string& text) {
    const std::wstring path = wide_path(name);
    if (path.empty()) return kept_nothing;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND) return kept_nothing;
        text = failure("cannot look at it");
        return kept_unreadable;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        text = "not a regular file";
        return kept_unreadable;
    }
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        text = failure("cannot open it");
        return kept_unreadable;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        text = "not a regular file";
        return kept_unreadable;
    }
    if (size.QuadPart > longest_state) {
        CloseHandle(file);
        text = "longer than " + std::to_string(longest_state) + " bytes";
        return kept_unreadable;
    }
    std::string read_text(static_cast<size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    const bool read =
        read_text.empty() || ReadFile(file, read_text.data(), static_cast<DWORD>(read_text.size()), &got, nullptr);
    if (!read) text = failure("cannot read it");
    CloseHandle(file);
    if (!read) return kept_unreadable;
    read_text.resize(got);
    text = read_text;
    return kept_read;
}

// Written beside the kept file and moved over it, so a crash or a full disk leaves the old
// state or the new one, never half of either.
std::string kept_state_write(const char* name, const std::string& text) {
    const std::wstring path = wide_path(name);
    if (path.empty()) return "there is no local application data folder (LOCALAPPDATA is not set)";
    if (!CreateDirectoryW(state_folder().c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return failure("cannot make its folder");
    }
    const std::wstring partial = path + L".partial-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file =
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failure("cannot write it");
    DWORD put = 0;
    const bool written =
        (text.empty() || WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &put, nullptr)) &&
        put == text.size() && FlushFileBuffers(file);
    const std::string why = written ? "" : failure("cannot write it");
    CloseHandle(file);
    if (!written || !MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::string moved = written ? failure("cannot write it") : why;
        DeleteFileW(partial.c_str());
        return moved;
    }
    return "";
}
