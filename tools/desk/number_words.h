// SPDX-License-Identifier: GPL-2.0-or-later
// Numbers as the pages write them in prose: "thirty-five", "Thirty-five", "35th".
#pragma once
#include <cstdint>
#include <string>

std::string number_in_words(int32_t n);            // 0 is "no" ("no fixes"); up to 999999, digits beyond
std::string capitalised(const std::string& text);  // the first letter in capitals
std::string ordinal_text(int32_t n);               // "1st", "2nd", "3rd", "11th", "22nd"
std::string ordinal_in_words(int32_t n);           // "first", "second", "twenty-third", "one hundredth"
