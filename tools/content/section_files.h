// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the section sources the catalogue names in the sections folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/issue/catalogue.h"

// One section as found and compiled: its source file, its anchor from the catalogue and
// lines[0..N] in code page 437, lines[0] empty and lines[N] "<END>".
struct section_source {
    std::string file;
    std::string anchor;
    std::vector<std::string> lines;
    std::vector<int32_t> sources;  // the source line each of `lines` came from (0 for lines[0])
};

// sections[1..N] get the file and anchor the catalogue gives them; a source that is missing, or
// a file the catalogue does not name, is a fault; an editor's leftover (name~, .name.swp,
// #name#) or other hidden file is passed over with a note.
void find_section_files(const std::string& dir, const issue_catalogue& catalogue, const std::string& catalogue_path,
                        std::vector<section_source>& sections);
