// SPDX-License-Identifier: GPL-2.0-or-later
// The words of a score: what every part of the score's reader splits its lines into.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A word of the score and the line it stands on.
struct source_token {
    std::string text;
    int32_t line = 0;
    bool quoted = false;
};

// Splits one line into words; "quoted text" is one word, a word starting with # begins a comment.
std::vector<source_token> split_line(const std::string& text, int32_t line);

// Numbers with range checks; a bad one is an error at the token's line.
double token_number(const source_token& token, double low, double high);
int32_t token_integer(const source_token& token, int32_t low, int32_t high);
// "C-4", "F#2": the module's note number 1..96, or 0 when the text is no note.
int32_t note_from_text(const std::string& text);
