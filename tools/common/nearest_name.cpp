// SPDX-License-Identifier: GPL-2.0-or-later
// Levenshtein distance over bytes, with ASCII capitals folded, to pick the nearest known name.
#include "tools/common/nearest_name.h"

#include <algorithm>
#include <cstdint>

// Measures how many edits separate two names and picks the closest known one. nearest_name runs
// name_distance against each known name and keeps the smallest result. Both sides go through
// folded, so "ABC" and "abc" are 0 apart.
static char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

size_t name_distance(const std::string& a, const std::string& b) {
    // One row of the edit table is enough: when step i starts, row[j] holds the distance from the
    // first i - 1 bytes of a to the first j bytes of b.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const size_t change = diagonal + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            // The next column needs the value row[j] had before this step overwrote it.
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string nearest_name(const std::string& word, const std::vector<std::string>& known) {
    std::string best;
    size_t best_distance = SIZE_MAX;
    for (const std::string& name : known) {
        const size_t distance = name_distance(word, name);
        if (distance < best_distance) best = name, best_distance = distance;
    }
    return best;
}
