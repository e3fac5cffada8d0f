// SPDX-License-Identifier: GPL-2.0-or-later
// carry_month: scores this issue's month and writes what the next issue starts from: its desk
// (standings, history, an empty log, the groups' facts) and its issue file.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/desk/carry.h"
#include "tools/desk/desk.h"
#include "tools/issue/issue_file.h"

namespace fs = std::filesystem;

// Carries a scored month from one issue's folder into the next one's. main reads the issue file,
// scores the desk and checks the target folder, and leaves after each of these steps if a fault
// has been reported, so an unsound month or a refused folder gets nothing written. carry_desk then
// makes the new texts in memory, and main writes them once the missing draft pages are copied. The
// helpers don't stop the run themselves: they report a fault and return, and main acts on the
// shared fault count.
static const tool_description tool = {
    "carry_month", "[--replace] ASSETS_DIR NEXT_ASSETS_DIR",
    "Scores the month of the issue in ASSETS_DIR as score_month does and, when it is sound, writes\n"
    "what the next issue's desk starts from into NEXT_ASSETS_DIR: desk/standings.txt (every group's\n"
    "year and all-time figures after this month, this month's places, every game released so far),\n"
    "desk/history.txt (this month appended, and after a December the year's final chart), an empty\n"
    "desk/releases.txt for the next month, desk/groups.txt, and issue.txt with the next number,\n"
    "month, title and a release date a month on. The catalogue contents.txt, the sections and the\n"
    "ticker, when NEXT_ASSETS_DIR has none, are copied as the next issue's first draft; nothing\n"
    "else is written there.\n"
    "NEXT_ASSETS_DIR may be ASSETS_DIR itself. A folder whose log already holds a month is left as\n"
    "it is unless --replace is given. Faults are printed as file:line: message, with status 1.\n"};

// The length comes from the string and the text is not a format, so a percent sign in a folder
// name prints as it stands.
static void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// True when the folder's log has a release line: a month the carry would overwrite.
static bool holds_a_month(const std::string& next) {
    std::vector<std::string> lines;
    // A log that cannot be read, as in a folder not made yet, counts as holding no month.
    if (!read_lines(next + "/desk/releases.txt", lines)) return false;
    for (const std::string& line : lines)
        if (!without_blanks(line).empty() && line[0] != '#') return true;
    return false;
}

// Copies the issue's own pages that `to` lacks, the catalogue, the sections and the ticker, as the
// next issue's first draft; the house's files (fonts, pictures, tunes) the build takes from the tree.
static void copy_missing(const std::string& from, const std::string& to, int32_t& copied) {
    std::error_code failure;
    for (const auto& entry : fs::recursive_directory_iterator(from, failure)) {
        const fs::path relative = entry.path().lexically_relative(from);
        // The first part of the relative path decides for the sections, so files at any depth
        // below that folder are taken, while the two text files count only at the top.
        const bool own = *relative.begin() == "sections" || relative == "ticker.txt" || relative == "contents.txt";
        // Folders are passed over here; the ones a copied file needs are made just before it is
        // written.
        if (!own || !entry.is_regular_file()) continue;
        const fs::path target = fs::path(to) / relative;
        // A page already in the target stays as it is, even under --replace, so a draft somebody
        // has begun is not lost.
        if (fs::exists(target, failure)) continue;
        std::vector<uint8_t> bytes;
        fs::create_directories(target.parent_path(), failure);
        if (!read_bytes(entry.path().string(), bytes) || !write_file(target.string(), bytes))
            report_fault(target.string(), 1, "cannot copy it from " + entry.path().string());
        else ++copied;
    }
    if (failure) report_fault(from, 1, "cannot list the folder: " + failure.message());
}

// A failed write becomes a fault and the run goes on, so one run names each file that could not be
// written.
static void write_text(const std::string& path, const std::string& text) {
    if (!write_file(path, text)) report_fault(path, 1, "cannot write the file");
}

int main(int argc, char** argv) {
    int status = 0;
    const bool replace = argc > 1 && std::strcmp(argv[1], "--replace") == 0;
    // Moving argv along makes argv[1] and argv[2] the two folders whether or not the option was
    // given.
    if (replace) --argc, ++argv;
    if (call_answered(tool, argc, argv, 2, 2, status)) return status;
    const std::string assets = argv[1], next = argv[2];
    const issue_identity issue = read_issue_file(assets + "/issue.txt");
    // The year, month and number read here choose how the desk is scored, so a faulty issue file
    // ends the run before the desk is read.
    if (fault_count() != 0) return finish_run();
    const desk_month desk = read_desk(assets + "/desk", issue.year, issue.month, issue.number);
    if (fault_count() != 0) return finish_run();
    if (!desk.history.present && issue.number > 1)
        report_fault(assets + "/desk/history.txt", 1,
                     "the desk has no history; the carry appends this month to the record of issues 1 to " +
                         std::to_string(issue.number - 1) + ", which must be there first");
    if (issue.number >= 999) report_fault(assets + "/issue.txt", 1, "issue 999 is the last the issue file can number");
    // weakly_canonical also takes a path whose last parts don't exist yet, and it resolves links
    // and dots, so two spellings of one folder compare equal.
    const bool same = fs::weakly_canonical(assets) == fs::weakly_canonical(next);
    if (!replace && (same || holds_a_month(next)))
        report_fault(next + "/desk/releases.txt", 1,
                     same ? "this folder holds the month being carried; carry it into another folder, or give "
                            "--replace to carry it in place"
                          : "this folder holds a month of its own already; give --replace to write over it");
    // The refusals above are gathered first and reported together; past this line the target
    // folder may be changed.
    if (fault_count() != 0) return finish_run();
    // The sources are read into memory before the first write, because with --replace the target
    // may be the same folder and the writes below would overwrite them.
    std::vector<std::string> history_lines, issue_lines;
    read_lines(assets + "/desk/history.txt", history_lines);
    read_lines(assets + "/issue.txt", issue_lines);
    std::vector<std::string> groups;
    read_lines(assets + "/desk/groups.txt", groups);
    const carried_desk carried = carry_desk(desk, issue, history_lines, issue_lines);
    std::error_code failure;
    fs::create_directories(next + "/desk", failure);
    int32_t copied = 0;
    if (!same) copy_missing(assets, next, copied);
    std::string groups_text;
    for (const std::string& line : groups) groups_text += line + "\n";
    write_text(next + "/desk/standings.txt", carried.standings);
    write_text(next + "/desk/history.txt", carried.history);
    write_text(next + "/desk/releases.txt", carried.releases);
    write_text(next + "/desk/groups.txt", groups_text);
    write_text(next + "/issue.txt", carried.issue_file);
    // The summary is printed only when all the files were written; after a fault some of them may
    // already be in place.
    if (fault_count() != 0) return finish_run();
    print("Issue " + std::to_string(issue.number) + " (" + month_name(issue.month) + " " + std::to_string(issue.year) +
          ") carried into issue " + std::to_string(carried.number) + " (" + month_name(carried.month) + " " +
          std::to_string(carried.year) + ") in " + next + ":\n  desk/standings.txt: " + std::to_string(carried.groups) +
          " groups, " + std::to_string(carried.earlier_games) +
          " games released so far\n  desk/history.txt: issues 1 to " + std::to_string(issue.number) +
          (desk.month == 12 ? " and the final chart of " + std::to_string(desk.year) : std::string()) +
          "\n  desk/releases.txt: empty, for " + month_name(carried.month) + "'s releases\n  desk/groups.txt, " +
          "issue.txt (set its release date)" +
          (copied > 0 ? "\n  " + std::to_string(copied) + " pages copied as a first draft (contents, sections, ticker)"
                      : "") +
          "\n");
    return finish_run();
}
