// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a score: its blocks and the rows of its tracks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/module/score.h"
#include "tools/module/score_words.h"

// A named run of row tokens that tracks insert with *name.
struct phrase_def {
    std::string name;
    std::vector<source_token> tokens;
    int32_t line = 0;
};

// Separates brackets from the words they touch: "(kick" -> "(" "kick", "hat)x4" -> "hat" ")x4".
std::vector<source_token> split_brackets(const std::vector<source_token>& words);

// The cells of one channel of a pattern, exactly `rows` of them.
std::vector<cell> expand_track(const std::vector<source_token>& tokens, int32_t rows, const score_data& score,
                               const std::vector<phrase_def>& phrases, int32_t header_line);

// Reads and checks the whole score; every fault ends the tool with file:line: message.
score_data read_score(const std::string& path);
