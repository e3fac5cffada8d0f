// SPDX-License-Identifier: GPL-2.0-or-later
// The carry on a made-up December (tests/tools/desk_carry): the month scored, carried into a
// January, and January scored on the carried desk, against figures worked out by hand from the
// rules: the year starts afresh, last year's final chart goes into the history, a game of
// December released again is a later release, and a new group enters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_text.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/desk/carry.h"
#include "tools/desk/desk.h"
#include "tools/desk/history_figures.h"

namespace {

using desk_text::rows_of;
using desk_text::text_lines;

const std::string fixture = VELLORIX_SOURCE_DIR "/tests/tools/desk_carry";

std::vector<std::string> file_lines(const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(read_lines(path, lines)) << path;
    return lines;
}

// The lines that are neither blank nor comments.
std::vector<std::string> entries(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : text_lines(text))
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

std::vector<std::string> faults() {
    std::vector<std::string> texts;
    for (const diagnostic& d : recorded_faults()) texts.push_back(diagnostic_text(d));
    return texts;
}

struct carried_fixture {
    desk_month december;
    carried_desk next;
};

carried_fixture carry_december() {
    forget_diagnostics();
    const issue_identity issue = read_issue_file(fixture + "/issue.txt");
    carried_fixture c;
    c.december = read_desk(fixture + "/desk", issue.year, issue.month, issue.number);
    EXPECT_EQ(faults(), std::vector<std::string>{});
    c.next =
        carry_desk(c.december, issue, file_lines(fixture + "/desk/history.txt"), file_lines(fixture + "/issue.txt"));
    return c;
}

TEST(DeskCarry, DecemberIsScoredByTheRules) {
    // Hedge Maze: Brackenwolf's first 30 + 2 x 2 + 4 = 38, Cuttle Parade's later copy 10 + 2 = 12,
    // Brackenwolf's fix 6. Jam Jar Jive came out in November: 10 + saver 3 = 13. Snow Globe, joint,
    // 30 + 3 x 2 = 36 for each. Month: Ferrous Owl 49, Cuttle Parade 48, Brackenwolf 44, two each.
    const desk_month& d = carry_december().december;
    ASSERT_EQ(d.monthly.lines.size(), 3u);
    EXPECT_EQ(d.monthly.lines[0], "   1.  Ferrous Owl ..........................     49         2     +2");
    EXPECT_EQ(d.yearly.lines[0], "   1.  Brackenwolf ..........................    254         9      =");
}

TEST(DeskCarry, TheNextStandingsStartTheYearAndKeepEveryGame) {
    const carried_desk next = carry_december().next;
    EXPECT_EQ(next.number, 4);
    EXPECT_EQ(next.year, 2010);
    EXPECT_EQ(next.month, 1);
    // January: the year columns and yearly places start empty; all time goes on; December's
    // places are the previous places now.
    EXPECT_EQ(entries(next.standings), (std::vector<std::string>{
                                           "Brackenwolf   | 0 0 | 254 9 | 3 - 1",
                                           "Cuttle Parade | 0 0 | 228 9 | 2 - 2",
                                           "Ferrous Owl   | 0 0 | 89 4  | 1 - 3",
                                           "earlier: Jam Jar Jive",
                                           "earlier: Lamp Post Larry",
                                           "earlier: Hedge Maze",
                                           "earlier: Snow Globe",
                                       }));
    EXPECT_EQ(entries(next.releases), std::vector<std::string>{});
    EXPECT_NE(next.releases.find("# The release log of January 2010"), std::string::npos);
    const std::vector<std::string> issue = entries(next.issue_file);
    EXPECT_EQ(issue, (std::vector<std::string>{"number: 4", "month: 2010-01", "title: THE VELLORIX 4",
                                               "released: 2010-02-10"}));
}

TEST(DeskCarry, TheHistoryGetsTheMonthAndTheYearsFinalChart) {
    const carried_desk next = carry_december().next;
    const std::vector<std::string> history = entries(next.history);
    const std::vector<std::string> added(history.end() - 8, history.end());
    // 5 lines in December's log; 7 + 9 + 5 = 21 in the year, the joint Snow Globe once.
    EXPECT_EQ(added, (std::vector<std::string>{
                         "issue 3 | 2009-12 | 3 groups, 5 releases, 141 points",
                         "   1 | Ferrous Owl   | 49 2",
                         "   2 | Cuttle Parade | 48 2",
                         "   3 | Brackenwolf   | 44 2",
                         "year 2009 | 3 groups, 21 releases, 571 points",
                         "   1 | Brackenwolf   | 254 9",
                         "   2 | Cuttle Parade | 228 9",
                         "   3 | Ferrous Owl   | 89 4",
                     }));
    EXPECT_EQ(text_lines(next.history)[0], "# The two issues before this one, October and November 2009.");
}

// January on the carried desk, with the staff's two additions: the new group's line in the
// standings and in groups.txt.
desk_month score_january(const carried_desk& next, const std::vector<std::string>& log) {
    forget_diagnostics();
    desk_sources sources;
    sources.year = next.year, sources.month = next.month, sources.number = next.number;
    sources.standings = {"next/standings.txt", text_lines(next.standings)};
    sources.standings.lines.push_back("Gullywhump    | 0 0 | 0 0 | - - -");
    sources.history = {"next/history.txt", text_lines(next.history)};
    sources.has_history = true;
    sources.releases = {"next/releases.txt", text_lines(next.releases)};
    sources.releases.lines.insert(sources.releases.lines.end(), log.begin(), log.end());
    sources.groups = {"next/groups.txt", file_lines(fixture + "/desk/groups.txt")};
    sources.groups.lines.push_back("Gullywhump | members: Ossicle | board: Wicket Gate BBS");
    return score_desk(sources);
}

const std::vector<std::string> january_log = {
    "02.01.10 08:00 | Gullywhump | Snow Globe | release | 4 | DH",  // December's game again: later
    "03.01.10 18:00 | Brackenwolf | Ice Rink Ivan | preview",       // 12
    "09.01.10 18:00 | Brackenwolf | Ice Rink Ivan | release | 1",   // first: 30 + 2
    "09.01.10 18:00 | Cuttle Parade | Ice Rink Ivan | release",     // the same minute: first, 30
};

TEST(DeskCarry, JanuaryScoresOnTheCarriedDesk) {
    const desk_month jan = score_january(carry_december().next, january_log);
    ASSERT_TRUE(jan.sound) << ::testing::PrintToString(faults());
    ASSERT_EQ(jan.releases.size(), 4u);
    // Snow Globe is listed earlier now, so Gullywhump's copy is a later one: 10 + 8 + 4 + 3 = 25
    // (a first would have been 45).
    EXPECT_FALSE(jan.releases[0].first);
    EXPECT_EQ(jan.releases[0].points, 25);
    EXPECT_TRUE(jan.releases[2].first && jan.releases[3].first);
    // Brackenwolf 12 + 32 = 44 in 2, third in December; Cuttle Parade 30 in 1, second before;
    // Gullywhump 25 in 1, new.
    EXPECT_EQ(rows_of(jan.monthly),
              (std::vector<std::string>{"Brackenwolf 44 2 +2", "Cuttle Parade 30 1 =", "Gullywhump 25 1 new"}));
    // A new year: January alone, every group new to it.
    EXPECT_EQ(rows_of(jan.yearly),
              (std::vector<std::string>{"Brackenwolf 44 2 new", "Cuttle Parade 30 1 new", "Gullywhump 25 1 new"}));
    EXPECT_EQ(rows_of(jan.alltime), (std::vector<std::string>{"Brackenwolf 298 11 =", "Cuttle Parade 258 10 =",
                                                              "Ferrous Owl 89 4 =", "Gullywhump 25 1 new"}));
    const auto month = [&](const char* name) { return jan.figures.month.at(name).text; };
    const auto group = [&](const char* g, const char* name) { return jan.figures.groups.at(g).at(name).text; };
    EXPECT_EQ(month("new_groups"), "1");
    EXPECT_EQ(month("year_total_releases"), "4");      // January alone
    EXPECT_EQ(month("alltime_total_releases"), "25");  // 7 + 9 + 5 + 4
    EXPECT_EQ(month("first_month"), "October 2009");
    EXPECT_EQ(month("busiest_month"), "January");
    EXPECT_EQ(month("record_month"), "November 2009");  // 9 releases
    EXPECT_EQ(group("Brackenwolf", "months"), "4");
    EXPECT_EQ(group("Brackenwolf", "top_streak"), "1");
    EXPECT_EQ(release_month_figure(jan, "Brackenwolf", 10).text, "January 2010");  // 9 before, 11 now
    EXPECT_EQ(group("Cuttle Parade", "year_months_led"), "0");
    EXPECT_EQ(jan.figures.groups.at("Ferrous Owl").at("away").missing, "'Ferrous Owl' is not in the monthly chart");
}

TEST(DeskCarry, JanuaryCarriesOnIntoFebruary) {
    carried_fixture c = carry_december();
    const desk_month jan = score_january(c.next, january_log);
    ASSERT_TRUE(jan.sound);
    const issue_identity january_issue = {4, 2010, 1, "THE VELLORIX 4", 2010, 2, 10};
    const carried_desk february =
        carry_desk(jan, january_issue, text_lines(c.next.history), text_lines(c.next.issue_file));
    // February keeps January's year; the new group is carried like any other.
    EXPECT_EQ(entries(february.standings)[0], "Brackenwolf   | 44 2 | 298 11 | 1 1 1");
    EXPECT_EQ(entries(february.standings)[3], "Gullywhump    | 25 1 | 25 1   | 3 3 4");
    EXPECT_EQ(entries(february.history).back(), "   3 | Gullywhump    | 25 1");
    EXPECT_EQ(entries(february.issue_file)[1], "month: 2010-02");
}

}  // namespace
