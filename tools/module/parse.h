// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a score: its words, its blocks and the rows of its tracks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/module/score.h"

// A word of the score and the line it stands on.
struct source_token {
    std::string text;
    int32_t line = 0;
    bool quoted = false;
};

// A named run of row tokens that tracks insert with *name.
struct phrase_def {
    std::string name;
    std::vector<source_token> tokens;
    int32_t line = 0;
};

// Splits one line into words; "quoted text" is one word, a word starting with # begins a comment.
std::vector<source_token> split_line(const std::string& text, int32_t line);

// Numbers with range checks; a bad one is an error at the token's line.
double token_number(const source_token& token, double low, double high);
int32_t token_integer(const source_token& token, int32_t low, int32_t high);
// "C-4", "F#2": the module's note number 1..96, or 0 when the text is no note.
int32_t note_from_text(const std::string& text);

// Separates brackets from the words they touch: "(kick" -> "(" "kick", "hat)x4" -> "hat" ")x4".
std::vector<source_token> split_brackets(const std::vector<source_token>& words);

// Starts the work budget of a score's tracks afresh; read_score calls it first.
void start_track_expansion();
// The cells of one channel of a pattern, exactly `rows` of them.
std::vector<cell> expand_track(const std::vector<source_token>& tokens, int32_t rows, const score_data& score,
                               const std::vector<phrase_def>& phrases, int32_t header_line);

// Reads and checks the whole score; every fault ends the tool with file:line: message.
score_data read_score(const std::string& path);
