// SPDX-License-Identifier: GPL-2.0-or-later
// Compiling a whole assets folder: the issue file, the catalogue, the desk when there is one,
// the sections and the ticker.
#include "tools/content/compiled_issue.h"

#include <filesystem>

#include "tools/common/files.h"
#include "tools/content/block_letters.h"
#include "tools/content/page_forms.h"
#include "tools/content/section_files.h"
#include "tools/content/section_language.h"
#include "tools/content/ticker_source.h"
#include "tools/issue/source_check.h"

// Compiles an assets folder part by part, going on after a fault so that one run gathers the
// faults of the later parts too. The order matters: the desk needs the issue's month, the section
// search needs the catalogue, and the sections are compiled with the desk and the letters. Faults
// and notes collect in shared lists, from which compile_issue copies its own share at the end.
static void compile_section(section_source& section, const desk_month* desk, const block_font* letters) {
    std::vector<std::string> lines;
    if (!read_lines(section.file, lines)) {
        report_fault(section.file, 1, 1, "cannot read the file");
        return;
    }
    strip_crlf(section.file, lines);
    compile_section_source(section, lines, desk, letters);
}

// The block-letter font of the folder, else the house's; none when neither is there (only
// @letters needs it).
static block_font letters_of(const std::string& assets_dir, const std::string& house_letters) {
    std::error_code failure;
    const std::string own = assets_dir + "/fonts/block_letters.txt";
    // With an error_code, exists answers false instead of throwing. A font in the folder wins even
    // when it has faults; the house's is not tried then.
    if (std::filesystem::exists(own, failure)) return read_block_font(own);
    if (!house_letters.empty() && std::filesystem::exists(house_letters, failure))
        return read_block_font(house_letters);
    return {};
}

compiled_issue compile_issue(const std::string& assets_dir, const std::string& house_letters) {
    // Marks where this compile starts in the shared lists: with 3 faults before and 5 after, the
    // last 2 become result.faults.
    const size_t faults_before = recorded_faults().size(), notes_before = recorded_notes().size();
    compiled_issue result;
    result.issue = read_issue_file(assets_dir + "/issue.txt");
    const std::string desk_dir = assets_dir + "/desk";
    std::error_code failure;
    result.has_desk = std::filesystem::is_directory(desk_dir, failure);
    // Without a readable month the desk cannot tell which dates belong to the issue.
    if (result.has_desk && result.issue.month != 0)
        result.desk = read_desk(desk_dir, result.issue.year, result.issue.month, result.issue.number);
    const std::string catalogue_path = assets_dir + "/contents.txt";
    result.catalogue = read_catalogue(catalogue_path);
    find_section_files(assets_dir + "/sections", result.catalogue, catalogue_path, result.sections);
    // nullptr stands for a missing desk folder, which put_figures reports at the figure. With
    // month 0 the pointer leads to a default desk_month instead.
    const desk_month* desk = result.has_desk ? &result.desk : nullptr;
    const block_font letters = letters_of(assets_dir, house_letters);
    for (size_t s = 1; s < result.sections.size(); ++s) {
        // find_section_files left the file empty and has reported why.
        if (result.sections[s].file.empty()) continue;
        const int32_t faults = fault_count();
        compile_section(result.sections[s], desk, &letters);
        // The form is checked only when compiling added no fault. An unreadable file leaves lines
        // and sources empty, and check_page_form would then call back() on the empty sources.
        if (fault_count() == faults) check_page_form(static_cast<int32_t>(s), result.sections[s]);
    }
    result.ticker = compile_ticker(assets_dir + "/ticker.txt");
    const std::vector<diagnostic> faults = recorded_faults(), notes = recorded_notes();
    result.faults.assign(faults.begin() + static_cast<long>(faults_before), faults.end());
    result.notes.assign(notes.begin() + static_cast<long>(notes_before), notes.end());
    return result;
}
