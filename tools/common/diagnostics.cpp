// SPDX-License-Identifier: GPL-2.0-or-later
// The collected faults and notes of one run and how their paths are shown.
#include "tools/common/diagnostics.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "reader/cp437.h"

namespace fs = std::filesystem;

// What has been recorded of one kind (faults or notes), in the order found: each file's first
// shown_per_file entries and then one that counts the rest.
struct diagnostic_log {
    std::vector<diagnostic> kept;
    std::map<std::string, int32_t> per_file;  // entries recorded for each file, kept or not
    // Stays valid because kept only grows at its end until the whole log is reset.
    std::map<std::string, size_t> more_at;    // the index of a file's counting entry
    // Includes the entries that were not kept, so the exit status does not depend on what is
    // shown.
    int32_t total = 0;
};

static diagnostic_log faults;
static diagnostic_log notes;

bool shown_by_number(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Walks the text one character at a time; each branch moves pos forward, so malformed text cannot
// stall the loop.
std::string escaped_text(const std::string& text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const size_t length = utf8_character(text, pos, c);
        char number[16];
        if (length == 0) {
            // Without the uint8_t cast a negative char would be sign-extended, and byte FF would
            // print as FFFFFFFF.
            std::snprintf(number, sizeof number, "\\x%02X", static_cast<unsigned>(static_cast<uint8_t>(text[pos])));
            out += number;
            ++pos;
        } else if (shown_by_number(c)) {
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
            out += number;
            pos += length;
        } else {
            out.append(text, pos, length);
            pos += length;
        }
    }
    return out;
}

// Works on the text of the path alone, apart from asking for the working folder. From /src,
// /src/gfx/a.txt shows as gfx/a.txt, while /other/a.txt would become ../other/a.txt and is
// therefore shown as given.
std::string shown_path(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::error_code failure;
    const fs::path here = fs::current_path(failure);
    if (failure) return path;
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(here);
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.string();
}

// Escaping comes after the parts are joined, so odd characters in a file name are shown by number
// as well.
std::string diagnostic_text(const diagnostic& d) {
    std::string where = shown_path(d.file);
    if (d.line >= 0) where += ":" + std::to_string(d.line);
    if (d.column > 0) where += ":" + std::to_string(d.column);
    return escaped_text(where + ": " + d.message);
}

// Counts every entry but stores at most shown_per_file + 1 for a file. With the limit at 20, the
// 21st adds the counting entry and later ones only rewrite its text, so 25 faults end in "and 5
// more faults in this file, not shown".
static void record(diagnostic_log& log, const diagnostic& d, const char* kind) {
    ++log.total;
    const int32_t count = ++log.per_file[d.file];
    if (count <= shown_per_file) {
        log.kept.push_back(d);
        return;
    }
    if (count == shown_per_file + 1) {
        // The index is taken before the push, so it is the place the new entry is about to get.
        log.more_at[d.file] = log.kept.size();
        log.kept.push_back({d.file, -1, 0, ""});
    }
    // Looked up through more_at because entries of other files may have been added after the
    // counting entry.
    const int32_t more = count - shown_per_file;
    log.kept[log.more_at[d.file]].message = std::string(kind[0] == 'n' ? "note: " : "") + "and " +
                                            std::to_string(more) + " more " + kind + (more == 1 ? "" : "s") +
                                            " in this file, not shown";
}

void report_fault(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, 0, message);
}

void report_fault(const std::string& file, int32_t line, int32_t column, const std::string& message) {
    record(faults, {file, line, column, message}, "fault");
}

int32_t fault_count() { return faults.total; }

void report_note(const std::string& file, int32_t line, const std::string& message) {
    record(notes, {file, line, 0, "note: " + message}, "note");
}

std::vector<diagnostic> recorded_faults() { return faults.kept; }
std::vector<diagnostic> recorded_notes() { return notes.kept; }

void forget_diagnostics() {
    faults = {};
    notes = {};
}

// Only prints and leaves both logs as they are; a second run in the same process needs
// forget_diagnostics first.
int32_t finish_run() {
    for (const diagnostic& note : notes.kept) std::fprintf(stderr, "%s\n", diagnostic_text(note).c_str());
    for (const diagnostic& fault : faults.kept) std::fprintf(stderr, "%s\n", diagnostic_text(fault).c_str());
    return faults.total == 0 ? 0 : 1;
}

// The fault is recorded before the throw, so a reader that swallows line_refused still ends with a
// failing exit status.
void refuse_line(const std::string& file, int32_t line, const std::string& message) {
    report_fault(file, line, message);
    throw line_refused{};
}
