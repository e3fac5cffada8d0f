// SPDX-License-Identifier: GPL-2.0-or-later
// Tags as reader/tags.h defines them, and the nearest of them to a mistyped one.
#include "tools/content/section_tags.h"

#include <vector>

#include "reader/tags.h"
#include "tools/common/nearest_name.h"

bool is_tag_line(const std::string& line) {
    return line == end_tag || colour_tag_variant(line) != 0 || heading_number(line) != 0;
}

static std::vector<std::string> tag_names() {
    std::vector<std::string> names;
    for (int32_t v = 1; v <= colour_tag_count; ++v) names.emplace_back(colour_tags[v]);
    for (int32_t h = 1; h <= heading_count; ++h) names.push_back("<H" + std::to_string(h) + ">");
    names.emplace_back(end_tag);
    return names;
}

// The inside of `<word>` with the blanks around the line taken off, or "" when the line has
// another shape. Only letters and digits make a tag's shape.
static std::string tag_word(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    const std::string bare = line.substr(start, line.find_last_not_of(' ') - start + 1);
    if (bare.size() < 3 || bare.front() != '<' || bare.back() != '>') return "";
    const std::string word = bare.substr(1, bare.size() - 2);
    for (const char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return "";
    return word;
}

// A heading number out of range is nearest the heading at that end: <H14> is nearest <H13>.
static std::string nearest_tag(const std::string& word) {
    if ((word[0] == 'H' || word[0] == 'h') && word.size() > 1 &&
        word.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int32_t n = word.size() > 3 ? heading_count + 1 : std::stoi(word.substr(1));
        const int32_t nearest = n < 1 ? 1 : (n > heading_count ? heading_count : n);
        return "<H" + std::to_string(nearest) + ">";
    }
    return nearest_name("<" + word + ">", tag_names());
}

std::string tag_lookalike(const std::string& line) {
    if (is_tag_line(line)) return "";
    const std::string word = tag_word(line);
    if (word.empty()) return "";
    const std::string nearest = nearest_tag(word);
    std::string fold = word;
    for (char& c : fold)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ("<" + fold + ">" == nearest)
        return "'" + line + "' is not a tag; write " + nearest + ", in capitals and alone on its line";
    return "'" + line + "' is not a tag; the nearest is " + nearest +
           " (the tags are <WHITE> <RED> <GREEN> <BLUE> <GREY> <YELLOW> <PURPLE> <CYAN>, <H1> to <H13> and <END>)";
}
