// SPDX-License-Identifier: GPL-2.0-or-later
// The greedy fill and the widening of gaps, word for word the layout the prose was made with.
#include "tools/content/justify.h"

std::vector<justified_line> justify_words(const std::vector<std::string>& words, int32_t width) {
    // Greedy fill: a word joins the line while the blank, the words and their gaps keep to width.
    std::vector<std::pair<size_t, size_t>> spans;  // [first, last) word of each line
    size_t first = 0, used = 0;                    // used: the line's words joined by one blank
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > first && 1 + used + 1 + words[i].size() > static_cast<size_t>(width)) {
            spans.push_back({first, i});
            first = i, used = 0;
        }
        used += (i > first ? 1 : 0) + words[i].size();
    }
    if (first < words.size()) spans.push_back({first, words.size()});
    std::vector<justified_line> lines;
    for (size_t l = 0; l < spans.size(); ++l) {
        const auto [begin, end] = spans[l];
        std::string text = " ";
        const size_t gaps = end - begin - 1;
        if (l + 1 == spans.size() || gaps == 0) {
            for (size_t i = begin; i < end; ++i) text += (i > begin ? " " : "") + words[i];
        } else {
            // The spare columns go to the gaps evenly, the leftmost gaps taking one more each.
            size_t letters = 0;
            for (size_t i = begin; i < end; ++i) letters += words[i].size();
            const size_t spare = static_cast<size_t>(width) - 1 - letters;
            for (size_t i = begin; i < end; ++i) {
                text += words[i];
                const size_t j = i - begin;
                if (j < gaps) text += std::string(spare / gaps + (j < spare % gaps ? 1 : 0), ' ');
            }
        }
        lines.push_back({text, begin});
    }
    return lines;
}
