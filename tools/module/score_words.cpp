// SPDX-License-Identifier: GPL-2.0-or-later
// The words of a score: a line split into them, and the numbers and notes they hold.
#include "tools/module/score_words.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "tools/module/score.h"

// Turns the raw text of a score into checked values. split_line cuts a line into tokens that carry
// their line number, and the other functions convert a token's text. A malformed or out-of-range
// number ends in score_error, while text that is no note comes back as 0 for the caller to judge.
std::vector<source_token> split_line(const std::string& text, int32_t line) {
    std::vector<source_token> words;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#') break;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string::npos) {
                // Taken to the end of the line, so the line is still read for its other faults.
                report_score_fault(line, "this quoted text is never closed");
                close = text.size();
            }
            words.push_back({text.substr(i + 1, close - i - 1), line, true});
            i = close + 1;
            continue;
        }
        // The word runs to the next space, so a # or a quote inside it is kept: "F#2" stays whole,
        // though # at the start of a word opens a comment.
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        words.push_back({text.substr(i, j - i), line, false});
        i = j;
    }
    return words;
}

double token_number(const source_token& token, double low, double high) {
    char* end = nullptr;
    const double value = std::strtod(token.text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12x" leaves `end` on the x. The
    // finite test turns away "inf" and "nan", which strtod accepts.
    if (token.text.empty() || end == nullptr || *end != '\0' || !std::isfinite(value))
        score_error(token.line, "'" + token.text + "' is not a number");
    if (value < low || value > high)
        score_error(token.line, token.text + " is outside " + std::to_string(low) + " .. " + std::to_string(high));
    return value;
}

int32_t token_integer(const source_token& token, int32_t low, int32_t high) {
    bool digits = !token.text.empty();
    for (size_t i = 0; i < token.text.size(); ++i) {
        const bool sign = i == 0 && token.text[i] == '-' && token.text.size() > 1;
        if (!sign && !std::isdigit(static_cast<unsigned char>(token.text[i]))) digits = false;
    }
    // At most nine characters keep std::stoi within 32 bits: 999999999 still fits.
    if (!digits || token.text.size() > 9) score_error(token.line, "'" + token.text + "' is not a whole number");
    const int32_t value = std::stoi(token.text);
    if (value < low || value > high)
        score_error(token.line, token.text + " is outside " + std::to_string(low) + " .. " + std::to_string(high));
    return value;
}

int32_t note_from_text(const std::string& text) {
    if (text.size() != 3 || text[0] < 'A' || text[0] > 'G' || (text[1] != '-' && text[1] != '#') ||
        !std::isdigit(static_cast<unsigned char>(text[2])))
        return 0;
    const int32_t steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
    const int32_t semitone = steps[text[0] - 'A'] + (text[1] == '#' ? 1 : 0);
    // E and B have no sharp.
    if (text[1] == '#' && (text[0] == 'E' || text[0] == 'B')) return 0;
    const int32_t octave = text[2] - '0';
    if (octave > 7) return 0;
    // "C-4" gives 4 * 12 + 0 + 1 = 49, and "B-7" gives 84 + 11 + 1 = 96, the highest note.
    return octave * 12 + semitone + 1;
}
