// SPDX-License-Identifier: GPL-2.0-or-later
// The magazine text's vocabulary: the colour tags of the pages, the colour codes of the
// ticker, the heading tags and the end tag. Header-only, so the asset tools that check the
// sources read the very same words the reader acts on.
#pragma once
#include <cstdint>
#include <string_view>

// A line is a tag only when the whole line is the tag: upper case, no blanks around it.
constexpr std::string_view end_tag = "<END>";

// Colour variants 1..8, selected alike by the page's colour tags and the ticker's codes.
constexpr int32_t colour_tag_count = 8;
constexpr std::string_view colour_tags[colour_tag_count + 1] = {"",       "<WHITE>",  "<RED>",    "<GREEN>", "<BLUE>",
                                                                "<GREY>", "<YELLOW>", "<PURPLE>", "<CYAN>"};
constexpr std::string_view ticker_colour_letters = " WRGBDYPC";  // "{W}" is variant 1, "{C}" 8

// The variant of a colour-tag line, or 0 when the line is not exactly one of the eight tags.
constexpr int32_t colour_tag_variant(std::string_view line) {
    for (int32_t variant = 1; variant <= colour_tag_count; ++variant)
        if (line == colour_tags[variant]) return variant;
    return 0;
}

// The variant of the ticker code "{L}" for its letter, or 0 for a letter that names none.
constexpr int32_t ticker_letter_variant(char letter) {
    const size_t at = ticker_colour_letters.find(letter);
    return at == std::string_view::npos || at == 0 ? 0 : static_cast<int32_t>(at);
}

// The variant of a colour code at text[i..i+2] ("{" letter "}"), or 0 when none is there.
constexpr int32_t ticker_code_variant(std::string_view text, size_t i) {
    if (i + 3 > text.size() || text[i] != '{' || text[i + 2] != '}') return 0;
    return ticker_letter_variant(text[i + 1]);
}

// Headings 1..13: "<H1>".."<H6>" are rules, "<H7>".."<H13>" bars.
constexpr int32_t heading_count = 13;
constexpr int32_t first_bar_heading = 7;
constexpr int32_t rainbow_heading = 6;

// 1..13 for a line that is exactly "<H1>".."<H13>", else 0 (the line is text). Most lines fail
// on the length or the first character, so text costs two comparisons.
constexpr int32_t heading_number(std::string_view line) {
    const size_t length = line.size();
    if ((length != 4 && length != 5) || line[0] != '<' || line[1] != 'H' || line[length - 1] != '>') return 0;
    if (length == 4) return line[2] >= '1' && line[2] <= '9' ? line[2] - '0' : 0;
    return line[2] == '1' && line[3] >= '0' && line[3] <= '3' ? 10 + (line[3] - '0') : 0;
}
