// SPDX-License-Identifier: GPL-2.0-or-later
// Spelling numbers out, British style ("one hundred and twelve").
#include "tools/desk/number_words.h"

// Spells integers out in English from two word tables. number_in_words splits a value into
// thousands and a rest and spells each part with below_thousand; ordinal_in_words takes that text
// and rewrites its last word. Numbers outside the spelled range come back as digits instead.
static const char* const small_numbers[20] = {
    "no",  "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
static const char* const tens[10] = {"",      "",      "twenty",  "thirty", "forty",
                                     "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1..999 in words.
static std::string below_thousand(int32_t n) {
    // Zero would come out as "no", so number_in_words keeps 0 away from here and an exact hundred
    // returns early. 342 gives "three hundred", " and ", then "forty-two".
    std::string text;
    if (n >= 100) {
        text = std::string(small_numbers[n / 100]) + " hundred";
        n %= 100;
        if (n == 0) return text;
        text += " and ";
    }
    if (n < 20) return text + small_numbers[n];
    return text + tens[n / 10] + (n % 10 != 0 ? std::string("-") + small_numbers[n % 10] : "");
}

std::string number_in_words(int32_t n) {
    if (n < 0 || n > 999999) return std::to_string(n);
    if (n < 1000) return n == 0 ? small_numbers[0] : below_thousand(n);
    const int32_t rest = n % 1000;
    std::string text = below_thousand(n / 1000) + " thousand";
    if (rest == 0) return text;
    // A rest under 100 has no hundreds to bring its own "and": 1005 is "one thousand and five",
    // 1250 "one thousand two hundred and fifty".
    return text + (rest < 100 ? " and " : " ") + below_thousand(rest);
}

std::string capitalised(const std::string& text) {
    std::string out = text;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string ordinal_text(int32_t n) {
    const int32_t last_two = n % 100;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 112 gives "112th", but 122 gives "122nd".
    if (last_two < 11 || last_two > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string ordinal_in_words(int32_t n) {
    if (n <= 0 || n > 999999) return ordinal_text(n);
    const std::string words = number_in_words(n);
    const size_t cut = words.find_last_of(" -") + 1;  // 0 when the number is one word
    const std::string last = words.substr(cut), head = words.substr(0, cut);
    static const char* const irregular[][2] = {{"one", "first"},     {"two", "second"},   {"three", "third"},
                                               {"five", "fifth"},    {"eight", "eighth"}, {"nine", "ninth"},
                                               {"twelve", "twelfth"}};
    for (const auto& pair : irregular)
        if (last == pair[0]) return head + pair[1];
    // The y gives way to "ieth", so "twenty" becomes "twentieth"; 23 was caught above as "twenty-"
    // plus "third".
    if (last.back() == 'y') return head + last.substr(0, last.size() - 1) + "ieth";
    return head + last + "th";
}
