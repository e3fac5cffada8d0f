// SPDX-License-Identifier: GPL-2.0-or-later
// The content compiler as a library: a whole assets folder compiled in memory, the issue's
// catalogue, sections, ticker message and identity with the faults and notes found on the way.
#pragma once
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/content/section_files.h"
#include "tools/desk/desk.h"
#include "tools/issue/issue_file.h"

struct compiled_issue {
    issue_identity issue;
    issue_catalogue catalogue;             // contents.txt: the sections' places and names, the tunes
    std::vector<section_source> sections;  // [1..N] as the catalogue lists them; [0] stays empty
    std::string ticker;                    // the staff message, printable ASCII
    bool has_desk = false;                 // ASSETS_DIR/desk exists and was scored
    desk_month desk;
    std::vector<diagnostic> faults, notes;  // those of this compile, in the order found
};

// Compiles ASSETS_DIR/issue.txt, contents.txt, desk/ (when there), sections/ and ticker.txt. The
// block letters of @letters come from ASSETS_DIR/fonts/block_letters.txt, or from `house_letters`
// when the folder has none. The result is usable when `faults` is empty. The faults and notes
// stay recorded for finish_run as well; a caller that compiles again in-process calls
// forget_diagnostics between runs.
compiled_issue compile_issue(const std::string& assets_dir, const std::string& house_letters = "");
