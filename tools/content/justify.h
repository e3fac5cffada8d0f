// SPDX-License-Identifier: GPL-2.0-or-later
// Justified prose, exactly as the prose has always been laid out: a leading blank,
// words filled greedily, the gaps widened from the left, the last line and a one-word line ragged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t justified_width = 79;  // columns of a justified line, its leading blank included

// One justified line and the index in `words` of its first word.
struct justified_line {
    std::string text;
    size_t first_word = 0;
};

// The paragraph of `words` (code-page-437 bytes, one column each) in lines of `width` columns.
std::vector<justified_line> justify_words(const std::vector<std::string>& words, int32_t width = justified_width);
