// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the thirteen section sources NN-name.txt in the sections folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t section_total = 13;

// One section as found and compiled: its source file, the slug from the file name
// ("editorial" for 01-editorial.txt) and lines[0..N] in code page 437, lines[0] empty and
// lines[N] "<END>".
struct section_source {
    std::string file;
    std::string slug;
    std::vector<std::string> lines;
};

// sections[1..13] get their file and slug; a missing, doubled or misnamed source is a fault,
// and an editor's leftover (name~, .name.swp, #name#) or other hidden file is passed over with a note.
void find_section_files(const std::string& dir, std::vector<section_source>& sections);
