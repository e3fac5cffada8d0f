// SPDX-License-Identifier: GPL-2.0-or-later
// The content compiler as a library: a whole assets folder compiled in memory, the issue's
// sections, slugs, ticker message and identity with the faults and notes found on the way.
#pragma once
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/content/issue_file.h"
#include "tools/desk/desk.h"

constexpr int32_t section_total = 13;

// One section as found and compiled: its source file, the slug from the file name
// ("editorial" for 01-editorial.txt) and lines[0..N] in code page 437, lines[0] empty and
// lines[N] "<END>".
struct section_source {
    std::string file;
    std::string slug;
    std::vector<std::string> lines;
    std::vector<int32_t> sources;  // the source line each of `lines` came from (0 for lines[0])
};

struct compiled_issue {
    issue_identity issue;
    std::vector<section_source> sections;  // [1..13]; [0] stays empty
    std::string ticker;                    // the staff message, printable ASCII
    bool has_desk = false;                 // ASSETS_DIR/desk exists and was scored
    desk_month desk;
    std::vector<diagnostic> faults, notes;  // those of this compile, in the order found
};

// Compiles ASSETS_DIR/issue.txt, desk/ (when there), sections/ and ticker.txt. The block letters
// of @letters come from ASSETS_DIR/fonts/block_letters.txt, or from `house_letters` when the
// folder has none. The result is usable when `faults` is empty. The faults and notes stay
// recorded for finish_run as well; a caller that compiles again in-process calls
// forget_diagnostics between runs.
compiled_issue compile_issue(const std::string& assets_dir, const std::string& house_letters = "");
