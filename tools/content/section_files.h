// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the thirteen section sources NN-name.txt in the sections folder.
#pragma once
#include <string>
#include <vector>

#include "tools/content/compiled_issue.h"

// sections[1..13] get their file and slug; a missing, doubled or misnamed source is a fault,
// and an editor's leftover (name~, .name.swp, #name#) or other hidden file is passed over with a note.
void find_section_files(const std::string& dir, std::vector<section_source>& sections);
