// SPDX-License-Identifier: GPL-2.0-or-later
// The build's justifier against prose as the issue prints it: paragraphs copied from the Rules
// and Help sections, their words re-flowed, must come out line for line as they stand; and the
// edge cases of the fill (a one-word line, an exact fit) behave as the prose's layout always did.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/content/justify.h"

namespace {

std::vector<std::string> justified(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<std::string> lines;
    for (const justified_line& line : justify_words(words)) lines.push_back(line.text);
    return lines;
}

struct paragraph_case {
    const char* name;
    std::string words;
    std::vector<std::string> lines;
};

const std::vector<paragraph_case> printed = {
    {"a rule of three lines",
     "Example: a first release with a five-option trainer, docs and a high-score saver scores 30 + 10 + 4 + 3 = 47 "
     "points. The same game released later by another group with a two-option trainer scores 10 + 4 = 14 points.",
     {" Example:  a  first  release  with a five-option trainer, docs and a high-score",
      " saver  scores  30  +  10  + 4 + 3 = 47 points. The same game released later by",
      " another group with a two-option trainer scores 10 + 4 = 14 points."}},
    {"a rule of two lines",
     "Where two releases of a game reach a board within the same minute, both are scored as first releases.",
     {" Where  two  releases  of a game reach a board within the same minute, both are", " scored as first releases."}},
    {"a help paragraph",
     "Hold cursor up or cursor down to move the page three pixels a frame. Page Up and Page Down move it a "
     "screenful less one line, Home and End go to its first and last screenful. You can also hold the arrow buttons "
     "beside the page, drag the scroll thumb, drag the page itself with the left button, or turn the mouse wheel, "
     "three lines for every notch.",
     {" Hold  cursor  up or cursor down to move the page three pixels a frame. Page Up",
      " and  Page Down move it a screenful less one line, Home and End go to its first",
      " and  last screenful. You can also hold the arrow buttons beside the page, drag",
      " the scroll thumb, drag the page itself with the left button, or turn the mouse",
      " wheel, three lines for every notch."}},
};

TEST(Justify, PrintedParagraphsComeOutAsTheyStand) {
    for (const paragraph_case& c : printed) EXPECT_EQ(justified(c.words), c.lines) << c.name;
}

TEST(Justify, EdgesOfTheFill) {
    const std::string long_word(77, 'x');
    const std::vector<paragraph_case> cases = {
        {"nothing", "", {}},
        {"one short line stays ragged", "a b  c", {" a b c"}},
        // A word alone on its line is left as it is, wherever the line stands.
        {"a one-word line", "ab " + long_word + " cd", {" ab", " " + long_word, " cd"}},
        // 78 columns of words and gaps after the leading blank fit exactly and need no widening.
        {"an exact fit",
         std::string(38, 'a') + " " + std::string(39, 'b') + " c",
         {" " + std::string(38, 'a') + " " + std::string(39, 'b'), " c"}},
        // The spare columns go to the leftmost gaps first.
        {"widening from the left",
         std::string(30, 'a') + " " + std::string(20, 'b') + " " + std::string(20, 'c') + " z " + std::string(10, 'd'),
         {" " + std::string(30, 'a') + "   " + std::string(20, 'b') + "  " + std::string(20, 'c') + "  z",
          " " + std::string(10, 'd')}},
    };
    for (const paragraph_case& c : cases) EXPECT_EQ(justified(c.words), c.lines) << c.name;
}

TEST(Justify, EachLineKnowsItsFirstWord) {
    const std::vector<justified_line> lines = justify_words({"one", std::string(74, 'w'), "two"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first_word, 0u);
    EXPECT_EQ(lines[1].first_word, 2u);
}

}  // namespace
