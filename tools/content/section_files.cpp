// SPDX-License-Identifier: GPL-2.0-or-later
// Listing the section folder: one source per section number, editor leftovers passed over.
#include "tools/content/section_files.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

// A file name NN-slug.txt: NN two digits, slug of lower-case letters, digits and dashes.
// Gives the number (-1 when the name has another shape) and the slug.
static int32_t parse_source_name(const std::string& name, std::string& slug) {
    const size_t n = name.size();
    if (n < 8 || name[2] != '-' || name.compare(n - 4, 4, ".txt") != 0) return -1;
    if (name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9') return -1;
    slug = name.substr(3, n - 7);
    for (const char c : slug) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return -1;
    }
    return (name[0] - '0') * 10 + (name[1] - '0');
}

// The names the house gives the thirteen section files, so a missing one is named by its file.
static const char* const house_slugs[section_total + 1] = {"",
                                                           "editorial",
                                                           "monthly-chart",
                                                           "monthly-overview",
                                                           "group-of-the-month",
                                                           "group-release-stats",
                                                           "yearly-stats",
                                                           "yearly-overview",
                                                           "group-of-the-year",
                                                           "alltime-stats",
                                                           "alltime-overview",
                                                           "monthly-interview",
                                                           "interface-help",
                                                           "rules"};

static std::string two_digits(int32_t s) { return std::string(1, char('0' + s / 10)) + char('0' + s % 10); }

// What an editor leaves beside the file it edits, or another hidden file; "" for a real name.
static std::string leftover_kind(const std::string& name) {
    const size_t n = name.size();
    if (n > 1 && name.back() == '~') return "an editor's backup";
    if (n > 2 && name.front() == '#' && name.back() == '#') return "an editor's autosave";
    if (n > 5 && name.front() == '.' && name.compare(n - 4, 4, ".swp") == 0) return "an editor's swap file";
    if (!name.empty() && name.front() == '.') return "a hidden file";
    return "";
}

void find_section_files(const std::string& dir, std::vector<section_source>& sections) {
    sections.assign(section_total + 1, section_source{});
    std::error_code failure;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir, failure)) entries.push_back(entry.path());
    if (failure) {
        report_fault(dir, 1, 1, "cannot list the section folder: " + failure.message());
        return;
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries) {
        const std::string name = path.filename().string();
        const std::string leftover = leftover_kind(name);
        if (!leftover.empty()) {
            report_note(path.string(), -1, leftover + ", passed over");
            continue;
        }
        std::string slug;
        const int32_t s = parse_source_name(name, slug);
        if (s < 0) {
            report_fault(path.string(), 1, 1,
                         "not a section source; name it NN-name.txt (NN 01..13, name in a-z 0-9 -)");
        } else if (s < 1 || s > section_total) {
            report_fault(path.string(), 1, 1, "section number " + name.substr(0, 2) + " is outside 01..13");
        } else if (!sections[s].file.empty()) {
            report_fault(path.string(), 1, 1,
                         "a second source for section " + two_digits(s) + " besides " +
                             fs::path(sections[s].file).filename().string());
        } else {
            sections[s].file = path.string();
            sections[s].slug = slug;
        }
    }
    for (int32_t s = 1; s <= section_total; ++s) {
        if (!sections[s].file.empty()) continue;
        const std::string expected = two_digits(s) + "-" + house_slugs[s] + ".txt";
        report_fault((fs::path(dir) / expected).string(), -1,
                     "no source for section " + two_digits(s) + "; the file " + expected + " (or another " +
                         two_digits(s) + "-name.txt) is missing");
    }
}
