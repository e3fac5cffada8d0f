// SPDX-License-Identifier: GPL-2.0-or-later
// The text and HTML editions made from small compiled fixtures.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gfx/colours.h"
#include "reader/content.h"
#include "reader/cp437.h"
#include "tools/export/edition_output.h"
#include "tools/export/editions.h"

namespace {

// Section 1 as the content build leaves it: tags resolved, "<END>" closing it.
void fixture(std::initializer_list<const char*> lines) {
    issue_title = "THE VELLORIX 25";
    section_names[1] = "Group Of The Month.";
    section_anchors[1] = "group-of-the-month";
    // {Q} is not a known colour code: the HTML test expects it to vanish while red carries on,
    // until {W} returns to white.
    staff_message = "{R}red {Q}hidden{W} white";
    // Sections are numbered from 1, so index 0 is a spare; the sections not filled here stay
    // empty.
    std::vector<std::vector<std::string>> sections(section_count + 1);
    sections[1].assign(lines.begin(), lines.end());
    sections[1].push_back("<END>");
    // A line past the end mark lets the tests notice an edition that reads too far.
    sections[1].push_back("after the end");
    replace_sections(sections);
}

// Only text closed by a newline becomes a line: "a\nb" gives just "a", and a final newline adds no
// empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The piece is a string because a rule character such as U+2500 takes three bytes in UTF-8; n
// counts pieces, not bytes.
std::string repeated(const std::string& piece, int32_t n) {
    std::string out;
    for (int32_t i = 0; i < n; ++i) out += piece;
    return out;
}

}  // namespace

TEST(TextEdition, ShowsTheLinesAsTheReaderDoes) {
    const std::string wide(82, 'w');  // the reader's page box ends inside the 81st cell
    // The strings are copied into the section, so wide need only live through this call. The space
    // after \xB0 also ends the hex escape, which would otherwise swallow the b of "block".
    fixture({"<H3>", "<GREEN>", " plain \x04 text \x04", "<H13>", "\xDB\xB0 block", wide.c_str()});
    const std::vector<std::string> lines = lines_of(text_edition(1));
    const std::vector<std::string> expected = {"THE VELLORIX 25 - Group Of The Month.",
                                               "",
                                               repeated("\u2500", 79),
                                               "",
                                               " plain   text  ",  // the reader draws codes below 32 as empty cells
                                               repeated("\u2550", 79),
                                               "\u2588\u2591 block",
                                               std::string(81, 'w')};
    // Comparing the whole list also catches an "<END>" or a later line that slipped through.
    EXPECT_EQ(lines, expected);
}

// The catalogue's anchor names a section in both editions, whatever its menu name says.
TEST(Editions, FileNamesAndAnchorsComeFromTheCatalogue) {
    // Preparation comes first, so that nothing it sets up can replace the name and anchor given
    // below.
    prepare_edition_content();
    section_names[3] = "Month In Brief.";
    // The anchor differs from what the menu name would suggest, so an anchor derived from the name
    // would fail.
    section_anchors[3] = "the-month-briefly";
    EXPECT_EQ(section_file_name(3), "03-the-month-briefly.txt");
    const std::string html = html_edition();
    EXPECT_NE(html.find("<section id=\"the-month-briefly\">\n<h2>Month In Brief.</h2>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#the-month-briefly\">Month In Brief.</a>"), std::string::npos);
}

TEST(Editions, EveryByteTheSourcesCanHoldSurvivesTheRoundTrip) {
    for (int32_t code = 1; code <= 255; ++code) {
        // The casts to uint8_t below matter where char is signed: a lead byte such as 0xE2 would
        // otherwise widen to a huge value.
        const std::string utf8 = utf8_from_cp437(std::string(1, static_cast<char>(code)));
        // Decode the one character back.
        char32_t c = static_cast<uint8_t>(utf8[0]);
        if (utf8.size() == 2) c = ((c & 0x1F) << 6) | (static_cast<uint8_t>(utf8[1]) & 0x3F);
        // Byte 0xB0 becomes E2 96 91, which decodes as 0x2000 + 0x580 + 0x11 = U+2591. No code
        // page 437 character needs four bytes.
        if (utf8.size() == 3)
            c = ((c & 0x0F) << 12) | ((static_cast<uint8_t>(utf8[1]) & 0x3F) << 6) |
                (static_cast<uint8_t>(utf8[2]) & 0x3F);
        // Getting every code back also proves that no two bytes share a character.
        EXPECT_EQ(cp437_from_unicode(c), code) << code;
    }
}

TEST(HtmlEdition, EscapesTextAndDrawsTagsAsRulesAndBars) {
    // The colour values checked at the end come from these tables, so they are built before the
    // edition is made.
    build_colour_tables();
    fixture({"<H6>", " a < b && c > \"d\"", "<RED>", "<H10>", " red"});
    const std::string html = html_edition();
    EXPECT_NE(html.find(" a &lt; b &amp;&amp; c &gt; &quot;d&quot;"), std::string::npos);
    EXPECT_EQ(html.find(" a < b"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"rule h6\"></span>"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"rule h10\"></span>"), std::string::npos);
    // The class number is the line colour, 2 for red, and it holds past the heading to the next
    // text line.
    EXPECT_NE(html.find("<span class=\"c2\"> red</span>"), std::string::npos);
    EXPECT_NE(html.find("<section id=\"group-of-the-month\">"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#group-of-the-month\">"), std::string::npos);
    EXPECT_EQ(html.find("after the end"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"c2\">red hidden</span><span class=\"c1\"> white</span>"), std::string::npos);
    // The bars' rows: 50, 100, 150, 200 in red and green for "<H10>".
    EXPECT_NE(html.find("rgb(200,200,0)"), std::string::npos);
    // Line colours are the reader's main stroke in each variant: red is (252, 178, 176).
    EXPECT_NE(html.find(".c2{color:#fcb2b0}"), std::string::npos);
}

TEST(Editions, AFailedWriteLeavesNoFileBehind) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("edition-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "taken");
    EXPECT_NE(write_file_atomically((dir / "taken").string(), "text"), "");  // a folder is in the way
    // Here the parent folder does not exist; the call must report an error rather than create it.
    EXPECT_NE(write_file_atomically((dir / "missing" / "x.html").string(), "text"), "");
    EXPECT_EQ(write_file_atomically((dir / "ok.txt").string(), "text"), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    // The exact list also rules out a temporary file left beside the targets, after the failures
    // or the success.
    EXPECT_EQ(names, (std::vector<std::string>{"ok.txt", "taken"}));
    std::filesystem::remove_all(dir);
}

TEST(Editions, AWriteThatFailsPartWayLeavesNoFileBehind) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("edition-full-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A file-size limit makes the write fail after its first bytes, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops; keeping the hard one lets the process raise its limit again
    // without privileges. With SIGXFSZ ignored, a write past 4096 bytes returns an error instead
    // of ending the process.
    const rlimit small = {4096, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = write_file_atomically((dir / "issue.html").string(), std::string(1 << 20, 'x'));
    // The limit covers the whole process, so it is restored before any check can report or write
    // output.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_NE(error, "");
    // An empty folder means that neither the target nor a partly written temporary file remains.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}
