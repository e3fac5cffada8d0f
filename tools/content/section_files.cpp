// SPDX-License-Identifier: GPL-2.0-or-later
// Listing the section folder against the catalogue: every source it names there, nothing else
// but editor leftovers.
#include "tools/content/section_files.h"

#include <algorithm>
#include <filesystem>

#include "tools/common/diagnostics.h"

namespace fs = std::filesystem;

// What an editor leaves beside the file it edits, or another hidden file; "" for a real name.
static std::string leftover_kind(const std::string& name) {
    // Matches the section folder and the catalogue in both directions. find_section_files first
    // goes through the folder, where leftover_kind tells which entries deserve only a note, then
    // through the catalogue to fill in the sources that are there. The result has the catalogue's
    // size and numbering; a section whose source is missing keeps an empty file, which
    // compile_issue skips.
    const size_t n = name.size();
    if (n > 1 && name.back() == '~') return "an editor's backup";
    if (n > 2 && name.front() == '#' && name.back() == '#') return "an editor's autosave";
    // Must come before the test for a leading dot, which would match swap files too.
    if (n > 5 && name.front() == '.' && name.compare(n - 4, 4, ".swp") == 0) return "an editor's swap file";
    if (!name.empty() && name.front() == '.') return "a hidden file";
    return "";
}

void find_section_files(const std::string& dir, const issue_catalogue& catalogue, const std::string& catalogue_path,
                        std::vector<section_source>& sections) {
    sections.assign(catalogue.sections.size(), section_source{});
    std::error_code failure;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir, failure)) entries.push_back(entry.path());
    if (failure) {
        report_fault(dir, 1, 1, "cannot list the section folder: " + failure.message());
        // Stops here, or each section would also be reported as missing.
        return;
    }
    // directory_iterator gives no fixed order; sorting keeps the messages in the same order from
    // run to run.
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries) {
        const std::string name = path.filename().string();
        const std::string leftover = leftover_kind(name);
        if (!leftover.empty()) {
            report_note(path.string(), -1, leftover + ", passed over");
            continue;
        }
        bool listed = false;
        // Subfolders are entries too, so one the catalogue does not name is a fault like a stray
        // file.
        for (size_t s = 1; s < catalogue.sections.size(); ++s) listed = listed || catalogue.sections[s].file == name;
        if (!listed) {
            report_fault(path.string(), 1, 1,
                         "not a section of the catalogue; list it in " + shown_path(catalogue_path) +
                             " or move it out of the section folder");
        }
    }
    for (size_t s = 1; s < catalogue.sections.size(); ++s) {
        const catalogue_section& listed = catalogue.sections[s];
        const fs::path path = fs::path(dir) / listed.file;
        // A folder that bears a section's file name passes the check above but is refused here.
        if (!fs::is_regular_file(path, failure)) {
            report_fault(catalogue_path, listed.line,
                         "section " + std::to_string(s) + "'s source " + shown_path(path.string()) + " is not there");
            continue;
        }
        sections[s].file = path.string();
        sections[s].anchor = listed.anchor;
    }
}
