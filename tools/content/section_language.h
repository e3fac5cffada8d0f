// SPDX-License-Identifier: GPL-2.0-or-later
// The section-source language: tag lines, verbatim lines, running text justified by the build,
// `#` comments, the directives @table @group @pad @lines @wide, and named figures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/section_files.h"

struct desk_month;

constexpr int32_t section_line_limit = 5000;  // line 5000 is the last one the program stores
constexpr int32_t page_columns = 80;          // drawn whole: text from x 29 in 9-pixel cells, the box ends at x 752
constexpr int32_t stored_columns = 82;        // the most a line may hold, after @wide

struct block_font;

// Compiles the source's UTF-8 lines (line ends taken off) into section.lines in code page 437,
// reporting every fault at section.file's lines. `desk` is nullptr when the assets have no desk
// folder, `letters` when there is no block-letter font.
void compile_section_source(section_source& section, const std::vector<std::string>& lines, const desk_month* desk,
                            const block_font* letters = nullptr);
