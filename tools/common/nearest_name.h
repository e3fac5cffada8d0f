// SPDX-License-Identifier: GPL-2.0-or-later
// The known name a mistyped one most likely meant, for messages that say "did you mean".
#pragma once
#include <string>
#include <vector>

// The name of `known` closest to `word` by edits of single characters, capitals not counted
// (ASCII letters only); the first of the closest on a tie, "" when `known` is empty.
std::string nearest_name(const std::string& word, const std::vector<std::string>& known);

// How many single-character edits (capitals not counted) turn one name into the other.
size_t name_distance(const std::string& a, const std::string& b);
