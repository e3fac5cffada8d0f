// SPDX-License-Identifier: GPL-2.0-or-later
// The section-source language on small sources: running text, verbatim lines and tags, the
// desk's insertions (@table, @group, figures) from the made-up month in tests/tools/desk_month,
// the section's length (@lines, @pad), @wide, and every fault with its exact message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/content/block_letters.h"
#include "tools/content/section_language.h"
#include "tools/desk/desk.h"

namespace {

// Runs small section sources, given as lists of strings, through the compiler and compares the
// lines and fault messages with literal expectations. The tests share compile(), which clears the
// global diagnostics, compiles, and copies the outcome out; only the block-letter test also calls
// the font functions and the compiler directly, because compile() passes no font. Cases that need
// a month's charts take them from fixture_desk(), which is read once. The case tables are plain
// data walked by a loop in their test, so another case of the same kind needs just another entry.
const char* const file = "sections/02-test.txt";

// The desk is read on the first call and kept in a function-local static, so later callers get a
// reference to the same object and may hold pointers into it. Because that first call clears the
// diagnostics, it has to happen before the compile whose faults are wanted; passing
// &fixture_desk() as an argument of compile() ensures this, as arguments are evaluated before the
// body runs.
const desk_month& fixture_desk() {
    static const desk_month desk = [] {
        // Faults left by an earlier test would otherwise still be on record while the desk is
        // being read.
        forget_diagnostics();
        // The year and month given here are what {year} and {month} later print as 2009 and April.
        desk_month d = read_desk(VELLORIX_SOURCE_DIR "/tests/tools/desk_month/desk", 2009, 4);
        // An unsound desk fails whichever test asked for it first, and the desk is still returned.
        // ASSERT_TRUE could not stand here, since it returns without a value and this lambda must
        // return a desk_month.
        EXPECT_TRUE(d.sound);
        return d;
    }();
    return desk;
}

// What one compile left behind, copied out of the section and the global diagnostics, so that it
// stays valid after the next compile clears them.
struct compiled {
    std::vector<std::string> lines;  // 1..N
    std::vector<std::string> faults, notes;
};

// A null desk stands for assets without a desk folder: plain sources still compile, while charts,
// groups and figures give a fault. Faults are returned as data and not checked here, so a test
// that expects none has to say so itself.
compiled compile(const std::vector<std::string>& source, const desk_month* desk) {
    // The diagnostics are global and add up, so without this the faults of the previous case would
    // appear among this one's.
    forget_diagnostics();
    section_source section{file, "test", {}, {}};
    compile_section_source(section, source, desk);
    compiled out;
    // The section keeps its lines from index 1, and the entry at 0 is dropped here. An empty
    // vector has no entry to skip, and begin() + 1 would then lie past its end, hence the choice
    // of 0.
    out.lines.assign(section.lines.begin() + (section.lines.empty() ? 0 : 1), section.lines.end());
    for (const diagnostic& d : recorded_faults()) out.faults.push_back(diagnostic_text(d));
    for (const diagnostic& d : recorded_notes()) out.notes.push_back(diagnostic_text(d));
    return out;
}

// A source that must compile without a fault and without a desk, and the whole output expected of
// it, <END> included.
struct output_case {
    const char* name;
    std::vector<std::string> source;
    std::vector<std::string> lines;
};

// One blank and 81 signs make 82 characters, the longest line that @wide lets through; the fault
// cases hold the other side of that limit with 83. It must be defined above output_cases, which
// copies it during start-up in the order of definition.
const std::string wide_line = " " + std::string(81, '=');

const std::vector<output_case> output_cases = {
    {"running text makes a justified paragraph, a blank line ends it",
     {"Where two releases of a game reach a board", "within the same minute, both are scored as first releases.", "",
      " verbatim  stays", "<END>"},
     {" Where  two  releases  of a game reach a board within the same minute, both are", " scored as first releases.",
      "", " verbatim  stays", "<END>"}},
    {"a tag, a verbatim line and a directive end a paragraph too",
     {"one", "<RED>", "two", " three", "four", "@lines 7", "five", "<END>"},
     {" one", "<RED>", " two", " three", " four", " five", "<END>"}},
    {"comments are left out, even inside a paragraph",
     {"# a note to the staff", "a", "# more", "b", "<END>"},
     {" a b", "<END>"}},
    {"exact @lines", {"@lines 3", " a", " b", "<END>"}, {" a", " b", "<END>"}},
    {"@pad spreads the missing lines, the first places taking one more",
     {"@lines 6", " a", "@pad", " b", "@pad", "<END>"},
     {" a", "", "", " b", "", "<END>"}},
    {"@pad spreads evenly", {"@lines 7", " a", "@pad", " b", "@pad", "<END>"}, {" a", "", "", " b", "", "", "<END>"}},
    {"@pad with nothing missing", {"@lines 3", "@pad", " a", " b", "<END>"}, {" a", " b", "<END>"}},
    {"@wide lets one verbatim line past the page box", {"@wide", wide_line, "<END>"}, {wide_line, "<END>"}},
    {"{{ is a brace of its own", {" a {{b} c", "<END>"}, {" a {b} c", "<END>"}},
};

TEST(SectionLanguage, Output) {
    for (const output_case& c : output_cases) {
        const compiled out = compile(c.source, nullptr);
        // Checked apart from the lines, because a source can give the right lines and still report
        // a fault.
        EXPECT_EQ(out.faults, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(out.lines, c.lines) << c.name;
    }
}

// The five lines are the heading, three chart rows and <END>. The first row is compared with the
// desk's own text, which shows that it is copied unchanged; the third is written out, so a change
// in the chart's layout or in the counted points shows up here too.
TEST(SectionLanguage, TableInsertsTheChartsRows) {
    const compiled out = compile({" Pos.  Group", "@table monthly", "<END>"}, &fixture_desk());
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(out.lines[1], fixture_desk().monthly.lines[0]);
    EXPECT_EQ(out.lines[3], "   3.  Mossbadger ...........................     78         4     -2");
}

// The section needs all three blocks even though only the last is compared, since leaving out a
// group of the chart is a fault. The numbers can be checked by hand: 32 + 34 + 6 + 6 gives the 78
// points, and 2 firsts with 2 fixes give the 4 releases.
TEST(SectionLanguage, GroupInsertsTheGroupsBlock) {
    // Every group of the chart has its block, in the chart's order; the last one is looked at.
    const compiled all =
        compile({"@group Pickle Forge", "@group Lanternfish", "@group Mossbadger", "They fixed it twice.", "<END>"},
                &fixture_desk());
    EXPECT_EQ(all.faults, std::vector<std::string>{});
    // The expectation covers the last 16 lines. With fewer lines, end() - 16 would point before
    // the beginning, so the test has to stop here.
    ASSERT_GT(all.lines.size(), 16u);
    compiled out = all;
    out.lines.erase(out.lines.begin(), out.lines.end() - 16);
    const std::string rule = "   " + std::string(70, '\xc4');  // the rule line, code page 437
    const std::vector<std::string> expected = {
        "<WHITE>",
        "   Date       Release                                              Points",
        rule,
        "   01.04.09   Hedgehog Rally +1 ....................................   32",
        "   05.04.09   Cable Car Capers +2 ..................................   34",
        "   15.04.09   Cable Car Capers Fix .................................    6",
        "   19.04.09   Cable Car Capers Fix .................................    6",
        rule,
        "<YELLOW>",
        "   Mossbadger in April: 4 releases ............................ 78 points",
        "<GREY>",
        "   Members: Grumblewick, Fennel Jo, Tapioca  \xfa  Home board: Burrow Nine BBS",
        "   Firsts 2, later 0, previews 0, fixes 2; trainers 2, docs 0, savers 0",
        "<WHITE>",
        " They fixed it twice.",
        "<END>"};
    EXPECT_EQ(out.lines, expected);
}

// Figures are replaced before a paragraph is filled, so the widening works on the final words. The
// first line has 62 characters in 13 words; 12 single gaps make 74, and the 4 columns left to 78
// double the first four gaps. The line beginning with a blank is verbatim: its figures are
// replaced too, but its spacing stays. The formats words and Words differ in the capital, as
// 'four' and 'Three' show.
TEST(SectionLanguage, FiguresWithFormats) {
    const compiled out =
        compile({"{groups|Words} groups scored in {month} {year}; {leader} leads with",
                 "{points:Pickle Forge} points, and Lanternfish come {place:Lanternfish|ordinal}.",
                 " Best: {best_release} ({best_points}), {releases:Mossbadger|words} by Mossbadger", "<END>"},
                &fixture_desk());
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    EXPECT_EQ(out.lines, (std::vector<std::string>{
                             " Three  groups  scored  in  April 2009; Pickle Forge leads with 118 points, and",
                             " Lanternfish come 2nd.", " Best: Lamp Oil Larry +4D (42), four by Mossbadger", "<END>"}));
}

// The blocks follow the monthly chart (Pickle Forge, Lanternfish, Mossbadger): each group once,
// in its place, none left out; the build refuses any other order.
TEST(SectionLanguage, GroupBlocksFollowTheMonthlyChart) {
    const std::string f = std::string(file) + ":";
    // Each source breaks the order in one way: swapped, left out, repeated. The fault stands at
    // the block where the break is noticed and names the line of the other block concerned. The
    // rule starts with the first @group, for the table test compiles without any block and without
    // a fault.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"@group Lanternfish", "@group Pickle Forge", "@group Mossbadger", "<END>"},
         {f + "2: 'Pickle Forge' is 1st in the monthly chart, so its block comes before that of 'Lanternfish' (2nd, "
              "line 1); the blocks follow the chart's order"}},
        {{"@group Pickle Forge", "@group Mossbadger", "<END>"},
         {f + "2: 'Lanternfish' is 2nd in the monthly chart but has no block here; add `@group Lanternfish` after the "
              "block of 'Pickle Forge' (line 1)"}},
        {{"@group Pickle Forge", "@group Lanternfish", "@group Mossbadger", "@group Lanternfish", "<END>"},
         {f + "4: a second block of 'Lanternfish'; its block is at line 2"}},
    };
    // Whole lists are compared, so one misplaced block must give exactly one fault and no further
    // ones for the blocks after it.
    for (const auto& [source, faults] : cases) EXPECT_EQ(compile(source, &fixture_desk()).faults, faults);
}

// @letters sets a name in the house's block letters as the group pages always drew them: the
// glyphs a column of paper apart, framed by half blocks, placed at (76 - width) / 2.
TEST(SectionLanguage, LettersDrawTheHousesBlockLetters) {
    // Makes the count of recorded faults below speak of reading the font alone.
    forget_diagnostics();
    const block_font font = read_block_font(VELLORIX_SOURCE_DIR "/assets/fonts/block_letters.txt");
    ASSERT_EQ(recorded_faults().size(), 0u);
    std::vector<std::string> lines;
    // Holds the reason after a call that returned false; the successful calls stream it only so
    // that an unexpected refusal explains itself.
    std::string why;
    ASSERT_TRUE(block_letter_lines(font, "Juniper Six", lines, why)) << why;
    const std::vector<std::string> juniper_six = {"           ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
                                                  "           ▐░░░██░█░░█░█░░█░███░███░░████░███░░░░░░███░███░█░░█░▌",
                                                  "           ▐░░░░█░█░░█░██░█░░█░░█░░█░█░░░░█░░█░░░░█░░░░░█░░█░░█░▌",
                                                  "           ▐░░░░█░█░░█░█░██░░█░░███░░███░░███░░░░░░██░░░█░░░██░░▌",
                                                  "           ▐░█░░█░█░░█░█░░█░░█░░█░░░░█░░░░█░█░░░░░░░░█░░█░░█░░█░▌",
                                                  "           ▐░░██░░░██░░█░░█░███░█░░░░████░█░░█░░░░███░░███░█░░█░▌",
                                                  "           ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"};
    EXPECT_EQ(lines, juniper_six);
    // The same vector is passed again and must be refilled, not added to, as lines[0] is now the
    // top edge of the new word. That word is 23 columns wide, and (76 - 23) / 2 rounds down to the
    // 26 blanks expected.
    ASSERT_TRUE(block_letter_lines(font, "HELP", lines, why)) << why;
    EXPECT_EQ(lines[0], std::string(26, ' ') + "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
    EXPECT_EQ(lines[3], std::string(26, ' ') + "▐░████░███░░█░░░░███░░▌");
    EXPECT_FALSE(block_letter_lines(font, "Ink + Quill", lines, why));
    EXPECT_EQ(why, "the block-letter font has no glyph for '+'; draw it in " VELLORIX_SOURCE_DIR
                   "/assets/fonts/block_letters.txt, or write the picture's lines verbatim");
    // In a section, the seven lines in code page 437; without a font, a fault.
    forget_diagnostics();
    // Compiled without the helper because a font has to be passed. The size of 9 is the unused
    // entry at index 0, the seven drawn lines and <END>.
    section_source section{file, "test", {}, {}};
    compile_section_source(section, {"@letters help", "<END>"}, nullptr, &font);
    EXPECT_EQ(section.lines.size(), 9u);
    // Here a half block is a single byte, so 23 columns are 23 characters; the strings compared
    // above hold the same sign as several bytes of UTF-8.
    EXPECT_EQ(section.lines[1], std::string(26, ' ') + std::string(23, '\xdc'));
    EXPECT_EQ(compile({"@letters help", "<END>"}, nullptr).faults,
              std::vector<std::string>{std::string(file) +
                                       ":1: @letters needs the block-letter font, fonts/block_letters.txt, which the "
                                       "assets lack"});
}

// A source and the complete list of faults it must give, in order.
struct fault_case {
    const char* name;
    std::vector<std::string> source;
    std::vector<std::string> faults;  // without the "sections/02-test.txt:" in front
    // An entry that leaves this out is compiled with the fixture's desk; false gives the compiler
    // no desk.
    bool with_desk = true;
};

// One character more than the 80 the page shows, so the fault points at column 81, the first one
// cut off.
const std::string long_text = " " + std::string(80, 'x');  // 81 characters
// The ending shared by the messages for tags that are not known; a tag that is merely miswritten
// gets its correct spelling instead. Like long_text, it has to stand above the table that uses it.
const std::string tags_list =
    " (the tags are <WHITE> <RED> <GREEN> <BLUE> <GREY> <YELLOW> <PURPLE> <CYAN>, <H1> to <H13> and <END>)";

// Numbers in front are the source line and, where a place in the line matters, the column counted
// from 1: in 'a {pointz:Lanternfish} b' the brace is at 1:3. For running text the column belongs
// to the filled line: 'a' and 80 letters w take 82 columns in the source, but the long word gets a
// line of its own, where its leading blank makes 81. Each source gives one fault, so a bad @lines
// or an unknown group must not set off a second complaint about the length or the blocks.
const std::vector<fault_case> fault_cases = {
    {"an unknown tag", {"<BOLD>", "<END>"}, {"1: '<BOLD>' is not a tag; the nearest is <RED>" + tags_list}},
    {"a heading beyond the last", {"<H14>", "<END>"}, {"1: '<H14>' is not a tag; the nearest is <H13>" + tags_list}},
    {"a tag in small letters",
     {"<white>", "<END>"},
     {"1: '<white>' is not a tag; write <WHITE>, in capitals and alone on its line"}},
    {"a tag with a blank after it",
     {"<RED> ", "<END>"},
     {"1: '<RED> ' is not a tag; write <RED>, in capitals and alone on its line"}},
    {"a line the page cuts",
     {"@lines 2", long_text, "<END>"},
     {"2:81: line of 81 characters; the page shows 80 whole, so shorten it, or put @wide before it when the cut is "
      "meant"}},
    {"a line too long even after @wide",
     {"@wide", " " + std::string(82, 'x'), "<END>"},
     {"2:83: line of 83 characters; at most 82 fit the page, even after @wide"}},
    {"a word longer than the page",
     {"a " + std::string(80, 'w'), "<END>"},
     {"1:81: line of 81 characters; the page shows 80 whole, so shorten it, or put @wide before it when the cut is "
      "meant"}},
    {"@wide where nothing is wide",
     {"@wide", " short", "<END>"},
     {"1: @wide is not needed: line 2 has 6 characters, and 80 fit"}},
    {"@wide before running text",
     {"@wide", "text", "<END>"},
     {"1: @wide stands right before the verbatim line it lets through"}},
    {"@lines too long",
     {"@lines 5", " a", "<END>"},
     {"1: @lines 5, but the section comes to 2 lines: 3 missing; add them, or an @pad where blank lines may go"}},
    {"@lines too short",
     {"@lines 2", " a", " b", "<END>"},
     {"1: @lines 2, but the section comes to 3 lines: 1 too many"}},
    {"@lines too short for any padding",
     {"@lines 2", " a", "@pad", " b", "<END>"},
     {"1: @lines 2, but the section comes to 3 lines before any padding: 1 too many"}},
    {"@pad without @lines", {" a", "@pad", "<END>"}, {"2: @pad needs an @lines giving the section's length"}},
    {"@lines twice", {"@lines 2", "@lines 2", " a", "<END>"}, {"2: a second @lines; the first is at line 1"}},
    {"@lines of no number",
     {"@lines many", "<END>"},
     {"1: @lines takes the section's length, its <END> line's number 1..5000, not 'many'"}},
    {"@pad with words after it", {"@pad 3", "<END>"}, {"1: @pad stands alone on its line"}},
    {"an unknown directive",
     {"@tabel monthly", "<END>"},
     {"1: unknown directive '@tabel'; the nearest is @table (the directives are @table, @group, @letters, @pad, @lines "
      "and "
      "@wide)"}},
    {"a chart that is none", {"@table weekly", "<END>"}, {"1: @table takes monthly, yearly or alltime, not 'weekly'"}},
    {"@group of an unknown group",
     {"@group Mosbadger", "<END>"},
     {"1: unknown group 'Mosbadger'; the nearest in the monthly chart is 'Mossbadger'"}},
    {"@group of a quiet group",
     {"@group Slatewing", "<END>"},
     {"1: 'Slatewing' has no releases this month; @group shows a group of the monthly chart"}},
    {"an unknown figure",
     {"a {pointz:Lanternfish} b", "<END>"},
     {"1:3: the figure {pointz:Lanternfish}: unknown figure 'pointz'; the nearest is 'points'"}},
    {"an unknown group in a figure",
     {" {points:Lanternfysh}", "<END>"},
     {"1:2: the figure {points:Lanternfysh}: unknown group 'Lanternfysh'; the nearest in standings.txt is "
      "'Lanternfish'"}},
    {"a group's figure without its group",
     {" {points}", "<END>"},
     {"1:2: the figure {points}: points is a figure of a group; write {points:GROUP}"}},
    {"a month's figure with a group",
     {" {month:Lanternfish}", "<END>"},
     {"1:2: the figure {month:Lanternfish}: month is a figure of the month; write {month} without a group"}},
    {"a figure the group lacks",
     {" {place:Slatewing}", "<END>"},
     {"1:2: the figure {place:Slatewing}: 'Slatewing' is not in the monthly chart, so it has no place"}},
    {"an unknown format",
     {" {groups|roman}", "<END>"},
     {"1:2: the figure {groups|roman}: unknown format 'roman'; the formats are words, Words, ordinal, nth and Nth"}},
    {"a brace left open",
     {" a {groups b", "<END>"},
     {"1:4: a { without its }; a figure is written {name}, and {{ gives a brace"}},
    {"a figure without a desk",
     {"{releases} releases", "<END>"},
     {"1:1: the figure {releases} needs the chart desk, but the assets have no desk folder"},
     false},
    {"@table without a desk",
     {"@table monthly", "<END>"},
     {"1: @table needs the chart desk, but the assets have no desk folder (desk/ with releases.txt, standings.txt and "
      "groups.txt)"},
     false},
    {"@group without a desk",
     {"@group Mossbadger", "<END>"},
     {"1: @group needs the chart desk, but the assets have no desk folder (desk/ with releases.txt, standings.txt and "
      "groups.txt)"},
     false},
};

TEST(SectionLanguage, Faults) {
    for (const fault_case& c : fault_cases) {
        std::vector<std::string> expected;
        // The table leaves out the section's name, which is put back here so that the whole
        // message is compared.
        for (const std::string& f : c.faults) expected.push_back(std::string(file) + ":" + f);
        EXPECT_EQ(compile(c.source, c.with_desk ? &fixture_desk() : nullptr).faults, expected) << c.name;
    }
}

}  // namespace
