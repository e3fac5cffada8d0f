// SPDX-License-Identifier: GPL-2.0-or-later
// The chart desk over the fuzz issue's month (tests/fuzz/issue) with one of its files replaced
// by the input: the first byte chooses the release log, the standings, the groups or ('3') the
// magazine's history, which the fuzz issue has none of and so takes whole from the input.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"
#include "tools/desk/desk.h"
#include "tools/issue/issue_file.h"

static desk_sources month;  // the fuzz issue's month as read

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = VELLORIX_SOURCE_DIR "/tests/fuzz/issue";
    const issue_identity issue = read_issue_file(dir + "/issue.txt");
    month.year = issue.year;
    month.month = issue.month;
    month.number = issue.number;
    month.releases = read_desk_file(dir + "/desk/releases.txt");
    month.standings = read_desk_file(dir + "/desk/standings.txt");
    month.groups = read_desk_file(dir + "/desk/groups.txt");
    forget_diagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    desk_sources sources = month;
    sources.history.path = "desk/history.txt";
    desk_file* files[] = {&sources.releases, &sources.standings, &sources.groups, &sources.history};
    const size_t chosen = input_choice(data, size, 4);
    files[chosen]->lines = input_lines(data + 1, size - 1);
    sources.has_history = chosen == 3;
    forget_diagnostics();
    score_desk(sources);
    return 0;
}
