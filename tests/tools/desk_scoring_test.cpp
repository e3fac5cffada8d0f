// SPDX-License-Identifier: GPL-2.0-or-later
// The desk's scoring of a small made-up month (tests/tools/desk_month) against points worked out
// by hand from the Rules section: firsts and later copies, a joint release, a preview before its
// game, fixes, a broken trainer, rule 42's tie-breaks and the moves since the previous issue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_text.h"
#include "tools/common/diagnostics.h"
#include "tools/desk/desk.h"

namespace {

using desk_text::rows_of;

desk_month fixture_month() {
    forget_diagnostics();
    desk_month desk = read_desk(VELLORIX_SOURCE_DIR "/tests/tools/desk_month/desk", 2009, 4);
    for (const diagnostic& d : recorded_faults()) ADD_FAILURE() << diagnostic_text(d);
    return desk;
}

struct scored_case {
    int32_t line;  // in releases.txt
    const char* title;
    bool first;
    int32_t points;
};

// The working, release by release (rules 6-12, 24, 39):
const std::vector<scored_case> scored = {
    // Lanternfish and Mossbadger upload Hedgehog Rally in the same minute: both first (rule 39).
    {2, "Hedgehog Rally +3D", true, 40},  // 30 + 3 options x 2 + docs 4
    {3, "Hedgehog Rally +1", true, 32},   // 30 + 2
    {4, "Hedgehog Rally +H", false, 13},  // a later copy: 10 + saver 3
    // Turnip Odyssey is listed `earlier:`, so every release of it now is a later one.
    {5, "Turnip Odyssey +7D", false, 28},  // 10 + 14 + 4
    {6, "Cable Car Capers +2", true, 34},  // joint: 30 + 4, in full for each group
    {7, "Lamp Oil Larry Preview", false, 12},
    {8, "Lamp Oil Larry +4D", true, 42},    // the finished game after the preview: 30 + 8 + 4 (rule 24)
    {9, "Cable Car Capers +6", false, 10},  // `6!`: the broken trainer scores nothing (rule 10), the title keeps it
    {10, "Cable Car Capers Fix", false, 6},
    {11, "Cable Car Capers Fix", false, 6},  // Mossbadger's second fix of its joint release
    {12, "Turnip Odyssey +DH", false, 17},   // 10 + 4 + 3
};

TEST(DeskScoring, EveryReleaseScoresByTheRules) {
    const desk_month desk = fixture_month();
    ASSERT_TRUE(desk.sound);
    ASSERT_EQ(desk.releases.size(), scored.size());
    for (size_t i = 0; i < scored.size(); ++i) {
        const logged_release& r = desk.releases[i];
        EXPECT_EQ(r.line, scored[i].line);
        EXPECT_EQ(r.title, scored[i].title) << "line " << r.line;
        EXPECT_EQ(r.first, scored[i].first) << "line " << r.line;
        EXPECT_EQ(r.points, scored[i].points) << "line " << r.line;
    }
}

TEST(DeskScoring, ChartsOrderByPointsThenFewerReleasesThenName) {
    const desk_month desk = fixture_month();
    // Month: Pickle Forge 13 + 34 + 12 + 42 + 17 = 118 in 5; Lanternfish 40 + 28 + 10 = 78 in 3;
    // Mossbadger 32 + 34 + 6 + 6 = 78 in 4, so Lanternfish ranks above it on fewer releases.
    // March's places were Mossbadger 1, Pickle Forge 2; Lanternfish did not score.
    EXPECT_EQ(rows_of(desk.monthly),
              (std::vector<std::string>{"Pickle Forge 118 5 +1", "Lanternfish 78 3 new", "Mossbadger 78 4 -2"}));
    // Year: the points before April plus April's; Slatewing carries its 180 without releasing.
    EXPECT_EQ(rows_of(desk.yearly), (std::vector<std::string>{"Mossbadger 378 16 =", "Pickle Forge 368 14 =",
                                                              "Slatewing 180 7 =", "Lanternfish 78 3 new"}));
    // All time: Pickle Forge reaches 900 + 118 = 1018 in 35 + 5 = 40, Slatewing's very figures,
    // so the names decide. Old Tinplate scored only in earlier years.
    EXPECT_EQ(rows_of(desk.alltime),
              (std::vector<std::string>{"Mossbadger 1278 54 =", "Pickle Forge 1018 40 +1", "Slatewing 1018 40 -1",
                                        "Old Tinplate 500 20 =", "Lanternfish 478 18 ="}));
}

TEST(DeskScoring, RowsPrintAsTheChartPagesDo) {
    const desk_month desk = fixture_month();
    ASSERT_EQ(desk.monthly.lines.size(), 3u);
    EXPECT_EQ(desk.monthly.lines[0], "   1.  Pickle Forge .........................    118         5     +1");
    EXPECT_EQ(desk.alltime.lines[0], "   1.  Mossbadger ...........................   1278        54      =");
}

struct figure_case {
    const char* group;  // "" for the month's
    const char* name;
    const char* text;
};

TEST(DeskScoring, FiguresOfTheMonthAndOfEachGroup) {
    const desk_month desk = fixture_month();
    const std::vector<figure_case> cases = {
        {"", "month", "April"},
        {"", "releases", "11"},  // log lines; the joint release once
        {"", "firsts", "4"},     // lines 2, 3, 6, 8
        {"", "trainers", "6"},   // broken ones included: they are trainers all the same
        {"", "best_release", "Lamp Oil Larry +4D"},
        {"", "best_group", "Pickle Forge"},
        {"", "new_groups", "0"},  // Lanternfish scored in earlier years
        {"Mossbadger", "fixes", "2"},
        {"Mossbadger", "best_release", "Cable Car Capers +2"},
        {"Lanternfish", "place", "2"},
        {"Lanternfish", "move", "new"},
        {"Slatewing", "year_points", "180"},
        {"Slatewing", "alltime_move", "-1"},
        {"Lanternfish", "members", "Quibble, Ottermint"},
    };
    for (const figure_case& c : cases) {
        const figure& f =
            std::string(c.group).empty() ? desk.figures.month.at(c.name) : desk.figures.groups.at(c.group).at(c.name);
        EXPECT_EQ(f.text, c.text) << c.group << " " << c.name;
        EXPECT_TRUE(f.missing.empty()) << c.group << " " << c.name;
    }
    EXPECT_EQ(desk.figures.groups.at("Slatewing").at("place").missing, "'Slatewing' is not in the monthly chart");
    EXPECT_EQ(desk.figures.groups.at("Old Tinplate").at("board").missing, "'Old Tinplate' has no line in groups.txt");
}

// The three points the rules left open, decided by the staff and printed with the rules: the
// yearly and all-time charts break ties as the monthly one does (fewer releases, then the name);
// previews and fixes count as releases in every release count; a fix of a preview scores
// nothing (shown among the desk's faults).
TEST(DeskScoring, TheStaffsDecisions) {
    forget_diagnostics();
    desk_sources sources;
    sources.year = 2009, sources.month = 6;
    sources.standings = {"desk/standings.txt",
                         {"Amberline | 100 4 | 500 20 | 1 1 1", "Bobbinet | 88 3 | 488 19 | 2 2 2",
                          "Cressfold | 60 2 | 488 19 | - 3 3"}};
    // Amberline: a later release 10; Bobbinet: a preview 12 then its game's first 30 = 42 in 2,
    // then a fix 6: 48 in 3. Cressfold nothing this month.
    sources.releases = {
        "desk/releases.txt",
        {"01.06.09 10:00 | Bobbinet | Coal Cart | preview", "02.06.09 10:00 | Bobbinet | Coal Cart | release",
         "03.06.09 10:00 | Amberline | Coal Cart | release", "04.06.09 10:00 | Bobbinet | Coal Cart | fix"}};
    sources.groups = {"desk/groups.txt",
                      {"Amberline | members: Ash | board: A BBS", "Bobbinet | members: Bo | board: B BBS"}};
    const desk_month desk = score_desk(sources);
    ASSERT_TRUE(desk.sound);
    // Previews and fixes are releases: Bobbinet has 3 this month.
    EXPECT_EQ(rows_of(desk.monthly), (std::vector<std::string>{"Bobbinet 48 3 +1", "Amberline 10 1 -1"}));
    // The year: Bobbinet 88 + 48 = 136 in 6, Amberline 100 + 10 = 110 in 5; all time: Amberline 510
    // in 21, Bobbinet 536 in 22, Cressfold 488 in 19.
    EXPECT_EQ(rows_of(desk.yearly),
              (std::vector<std::string>{"Bobbinet 136 6 +1", "Amberline 110 5 -1", "Cressfold 60 2 ="}));
    EXPECT_EQ(rows_of(desk.alltime),
              (std::vector<std::string>{"Bobbinet 536 22 +1", "Amberline 510 21 -1", "Cressfold 488 19 ="}));
    // Ties: equal points rank the group with fewer releases first, then by name.
    EXPECT_EQ(rows_of(make_chart({{"Zeal", 50, 3, 0}, {"Aster", 50, 4, 0}, {"Birch", 50, 3, 0}})),
              (std::vector<std::string>{"Birch 50 3 new", "Zeal 50 3 new", "Aster 50 4 new"}));
}

struct format_case {
    int32_t number;
    const char* format;
    const char* text;
};

TEST(DeskScoring, NumberFormats) {
    const std::vector<format_case> cases = {
        {0, "words", "no"},
        {7, "words", "seven"},
        {35, "words", "thirty-five"},
        {35, "Words", "Thirty-five"},
        {112, "words", "one hundred and twelve"},
        {2005, "words", "two thousand and five"},
        {1, "ordinal", "1st"},
        {2, "ordinal", "2nd"},
        {3, "ordinal", "3rd"},
        {11, "ordinal", "11th"},
        {12, "ordinal", "12th"},
        {22, "ordinal", "22nd"},
        {113, "ordinal", "113th"},
        {35, "", "35"},
        {2, "nth", "second"},
        {5, "nth", "fifth"},
        {12, "nth", "twelfth"},
        {20, "nth", "twentieth"},
        {23, "Nth", "Twenty-third"},
        {100, "nth", "one hundredth"},
        {401, "nth", "four hundred and first"},
    };
    for (const format_case& c : cases) {
        std::string out, why;
        const figure f{std::to_string(c.number), true, c.number, ""};
        ASSERT_TRUE(format_figure(f, "groups", c.format, out, why)) << why;
        EXPECT_EQ(out, c.text) << c.number << " " << c.format;
    }
    std::string out, why;
    EXPECT_FALSE(format_figure({"Quibble", false, 0, ""}, "members", "words", out, why));
    EXPECT_EQ(why, "the format words spells out a number, and members is not one");
    EXPECT_FALSE(format_figure({"3", true, 3, ""}, "groups", "roman", out, why));
    EXPECT_EQ(why, "unknown format 'roman'; the formats are words, Words, ordinal, nth and Nth");
}

}  // namespace
