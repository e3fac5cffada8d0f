// SPDX-License-Identifier: GPL-2.0-or-later
// The desk's faults, one small broken month each: every message exactly as the staff read it,
// `file:line: message`, and nothing else reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/desk/desk.h"

namespace {

// A sound month in memory (April 2009): two groups, two releases of one game, one earlier game.
const std::vector<std::string> base_standings = {
    "Brisket Owls | 40 2 | 90 4 | 1 1 1",
    "Cinder Parade | 0 0 | 30 1 | - - 2",
    "earlier: Old Yarn",
};
const std::vector<std::string> base_groups = {
    "Brisket Owls | members: Pim | board: Lid BBS",
    "Cinder Parade | members: Ash, Tuck | board: Grate BBS",
};
const std::vector<std::string> base_releases = {
    "03.04.09 10:00 | Brisket Owls | Soup Quest | release | 2 | D",
    "04.04.09 11:00 | Cinder Parade | Soup Quest | release",
};

enum class which { releases, standings, groups };

// One broken month: the file to change, the lines to put in it and the messages expected, in the
// order they are reported.
struct fault_case {
    const char* name;
    which file;
    std::vector<std::string> added;  // lines put after the base lines of that file
    // Left empty where a test compares the result with a list of its own or looks only at parts of
    // the messages.
    std::vector<std::string> faults;
    // April, the month of the base log's dates; the case of a January issue sets 1 instead.
    int32_t month = 4;
};

std::vector<std::string> faults_of(const fault_case& c, bool replace = false) {
    // The faults are recorded outside the desk, so those of the case before would be returned
    // again without this.
    forget_diagnostics();
    desk_sources sources;
    sources.year = 2009, sources.month = c.month;
    // The lines come from memory; the paths are there because each message begins with the path of
    // its file.
    sources.releases = {"desk/releases.txt", base_releases};
    sources.standings = {"desk/standings.txt", base_standings};
    sources.groups = {"desk/groups.txt", base_groups};
    // A reference, because the lines must go into sources itself; changes to a copy would never
    // reach score_desk.
    desk_file& target = c.file == which::releases    ? sources.releases
                        : c.file == which::standings ? sources.standings
                                                     : sources.groups;
    if (replace) target.lines.clear();
    target.lines.insert(target.lines.end(), c.added.begin(), c.added.end());
    const desk_month desk = score_desk(sources);
    std::vector<std::string> texts;
    for (const diagnostic& d : recorded_faults()) texts.push_back(diagnostic_text(d));
    // The desk's own verdict must agree with the messages: a fault recorded on a month called
    // sound fails here, and so does an unsound month that gives no reason.
    EXPECT_EQ(desk.sound, texts.empty()) << c.name;
    return texts;
}

// The ground for the other tests: a fault in the base lines would turn up among the messages of
// the cases that add to them.
TEST(DeskFaults, TheBaseMonthIsSound) {
    EXPECT_EQ(faults_of({"base", which::releases, {}, {}}), std::vector<std::string>{});
}

const std::string r = "desk/releases.txt:3: ";

const std::vector<fault_case> log_cases = {
    {"unknown group",
     which::releases,
     {"05.04.09 12:00 | Brisket Owl | Jam Jar | release"},
     {r + "unknown group 'Brisket Owl'; the nearest in standings.txt is 'Brisket Owls' (a new group gets a line "
          "there first)"}},
    {"a date in another month",
     which::releases,
     {"05.05.09 12:00 | Brisket Owls | Jam Jar | release"},
     {r + "the date 05.05.09 is not a day of April 2009, the issue's month"}},
    {"a day the month lacks",
     which::releases,
     {"31.04.09 12:00 | Brisket Owls | Jam Jar | release"},
     {r + "the date 31.04.09 is not a day of April 2009, the issue's month"}},
    {"an upload of another shape",
     which::releases,
     {"5.4.09 12:00 | Brisket Owls | Jam Jar | release"},
     {r + "the upload is written DD.MM.YY HH:MM, as 02.09.08 14:37, not '5.4.09 12:00'"}},
    {"a minute past the hour's end",
     which::releases,
     {"05.04.09 12:60 | Brisket Owls | Jam Jar | release"},
     {r + "the upload is written DD.MM.YY HH:MM, as 02.09.08 14:37, not '05.04.09 12:60'"}},
    {"too few columns",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar"},
     {r + "write a release as `DATE TIME | GROUPS | GAME | KIND | TRAINER | EXTRAS | NOTE` (the last three may be "
          "left out)"}},
    {"an unknown kind",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar | relase"},
     {r + "'relase' is not a kind; write release, preview or fix"}},
    {"a trainer on a preview",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar | preview | 2"},
     {r + "a preview scores no trainer (rules 8, 9); leave the trainer column empty"}},
    {"docs on a fix",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Soup Quest | fix | | D"},
     {r + "a fix scores no docs or saver (rules 8, 9); leave the extras column empty"}},
    {"a trainer of no options",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar | release | 0"},
     {r + "the trainer column holds the number of options 1..99, as 6, or 6! when one does not work; not '0' (leave "
          "it empty for no trainer)"}},
    {"extras in another order",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar | release | | HD"},
     {r + "the extras column holds D (docs), H (high-score saver) or DH (both), not 'HD'"}},
    {"a group twice in a joint release",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls + Brisket Owls | Jam Jar | release"},
     {r + "'Brisket Owls' is named twice in this release"}},
    {"a duplicate line",
     which::releases,
     {"03.04.09 10:00 | Brisket Owls | Soup Quest | release | 2 | D"},
     {r + "the same release as line 1; enter each release once"}},
    {"a fix of another group's release",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Jam Jar | fix"},
     {r + "a fix of 'Jam Jar', but 'Brisket Owls' has no release of it before this line; a fix of another group's "
          "release is entered as a release (rule 9)"}},
    {"a third fix",
     which::releases,
     {"05.04.09 12:00 | Brisket Owls | Soup Quest | fix", "06.04.09 12:00 | Brisket Owls | Soup Quest | fix",
      "07.04.09 12:00 | Brisket Owls | Soup Quest | fix"},
     {"desk/releases.txt:5: a third fix of 'Brisket Owls''s release of 'Soup Quest' (line 1); a release scores two "
      "fixes at most (rule 26), so leave this one out"}},
    {"a second preview",
     which::releases,
     {"01.04.09 09:00 | Cinder Parade | Jam Jar | preview", "02.04.09 09:00 | Cinder Parade | Jam Jar | preview"},
     {"desk/releases.txt:4: a second preview of 'Jam Jar' by 'Cinder Parade' (the first at line 3) scores nothing "
      "(rule 23); leave it out"}},
    {"a preview after the first release",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | Soup Quest | preview"},
     {r + "a preview of 'Soup Quest' after its first release (line 1); a preview comes before the finished game, so "
          "correct the date or the kind"}},
    {"a fix of a preview (the staff's decision: it scores nothing)",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | Jam Jar | preview", "06.04.09 12:00 | Cinder Parade | Jam Jar | fix"},
     {"desk/releases.txt:4: a fix of 'Cinder Parade''s preview of 'Jam Jar' (line 3) scores nothing: a fix repairs a "
      "finished release, and a new version of a preview is a second preview (rule 23, and the staff's decision in "
      "the Rules); leave it out"}},
    {"a group the standings lack, named once for all its lines",
     which::releases,
     {"05.04.09 12:00 | Saltmarsh Tigers | Jam Jar | release", "06.04.09 12:00 | Saltmarsh Tigers | Old Yarn | release",
      "07.04.09 12:00 | Cinder Parade + Saltmarsh Tigers | Tin Drum | release"},
     {r + "'Saltmarsh Tigers' has no line in standings.txt; give it its line there (a group new to the charts starts "
          "as `Saltmarsh Tigers | 0 0 | 0 0 | - - -`); the file names it on 2 more lines, left out as this one"}},
    {"a preview of an earlier game",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | Old Yarn | preview"},
     {r + "a preview of 'Old Yarn', whose first release came in an earlier month (standings.txt, earlier:); a "
          "preview comes before the finished game"}},
    {"a title in other capitals",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | Soup quest | release"},
     {r + "'Soup quest' differs from 'Soup Quest' (line 1) only in capitals; write a game's title the same way every "
          "time"}},
    {"a title too long for the tables",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | The Extraordinarily Long Adventures Of Young Soup | release | 12 | DH"},
     {r + "the title 'The Extraordinarily Long Adventures Of Young Soup +12DH' has 55 characters; at most 51 fit the "
          "release tables"}},
    {"a character the page lacks",
     which::releases,
     {"05.04.09 12:00 | Cinder Parade | Soup \xe2\x82\xac | release"},
     {"desk/releases.txt:3:39: character '\xe2\x82\xac' (U+20AC) has no code page 437 form; leave it out or use one "
      "that has"}},
};

// Whole lists are compared, so an extra message fails a case as surely as a missing or changed
// one. EXPECT lets the remaining cases run, and the name tells which one failed.
TEST(DeskFaults, ReleaseLog) {
    for (const fault_case& c : log_cases) EXPECT_EQ(faults_of(c), c.faults) << c.name;
}

TEST(DeskFaults, EveryFaultOfTheLogAtOnce) {
    const fault_case c = {
        "three faults",
        which::releases,
        {"05.04.09 12:00 | Brisket Owl | Jam Jar | release", "06.04.09 12:00 | Brisket Owls | Jam Jar",
         "07.04.09 12:00 | Cinder Parade | Old Yarn | preview"},
        {}};
    const std::vector<std::string> faults = faults_of(c);
    // ASSERT rather than EXPECT, since the lines below index three messages and would read past
    // the end of a shorter list.
    ASSERT_EQ(faults.size(), 3u);
    // 21 is the length of the prefix: 17 characters of path and 4 of ":3: ". Only the place is
    // compared, as log_cases holds the wording of such faults.
    EXPECT_EQ(faults[0].substr(0, 21), "desk/releases.txt:3: ");
    EXPECT_EQ(faults[1].substr(0, 21), "desk/releases.txt:4: ");
    EXPECT_EQ(faults[2].substr(0, 21), "desk/releases.txt:5: ");
}

TEST(DeskFaults, AnEmptyLogIsNamed) {
    const fault_case c = {"empty", which::releases, {"# nothing yet"}, {}};
    // Replacing matters here: added after the base lines, the comment would leave a sound log of
    // two releases.
    EXPECT_EQ(faults_of(c, true),
              std::vector<std::string>{"desk/releases.txt:1: the log holds no release; enter the month's releases, "
                                       "one a line (see the comment at its top)"});
}

TEST(DeskFaults, AGroupLeftOutOfTheStandingsIsNamedByName) {
    // Cinder Parade's line deleted: the log and groups.txt name it, not the nearest other group.
    const fault_case c = {"deleted", which::standings, {"Brisket Owls | 40 2 | 90 4 | 1 1 1", "earlier: Old Yarn"}, {}};
    // Both files give the same advice, so the two expected messages differ only in file and line.
    const std::string missing =
        "'Cinder Parade' has no line in standings.txt; give it its line there (a group new to "
        "the charts starts as `Cinder Parade | 0 0 | 0 0 | - - -`)";
    EXPECT_EQ(faults_of(c, true),
              (std::vector<std::string>{"desk/releases.txt:2: " + missing, "desk/groups.txt:2: " + missing}));
}

// Both lines end in a carriage return, yet one message at the first of them covers the file and
// counts 2. The text before the return is 52 characters long, hence column 53. No message may
// complain of a kind 'release' with a return stuck to it.
TEST(DeskFaults, CrlfLineEndsGetOneMessage) {
    const fault_case c = {"CRLF",
                          which::releases,
                          {"03.04.09 10:00 | Brisket Owls | Soup Quest | release\r",
                           "04.04.09 11:00 | Cinder Parade | Soup Quest | release\r"},
                          {}};
    EXPECT_EQ(faults_of(c, true),
              std::vector<std::string>{"desk/releases.txt:1:53: carriage return line ends (CRLF) on 2 lines; save the "
                                       "file with plain LF line ends"});
}

const std::string s = "desk/standings.txt:4: ";

// The base groups hold all-time places 1 and 2. A third group with a place makes the range 1..3,
// counted from the groups and not from the highest place, so 4 and 999999 both leave place 3 empty
// and get the same message. A group with 100 points ranks 1 against the base's 90 and 30, so its
// place of 3 is refused. Driftnettle is missing from groups.txt as well, but it has no release in
// the log, and no message is expected for that.
const std::vector<fault_case> standings_cases = {
    {"too few columns",
     which::standings,
     {"Driftnettle | 0 0 | 0 0"},
     {s + "write a group's standing as `GROUP | YEAR_POINTS YEAR_RELEASES | ALLTIME_POINTS ALLTIME_RELEASES | MONTHLY "
          "YEARLY ALLTIME`"}},
    {"a group twice",
     which::standings,
     {"Cinder Parade | 0 0 | 0 0 | - - -"},
     {s + "'Cinder Parade' has a line already, line 2"}},
    {"a year column of one number",
     which::standings,
     {"Driftnettle | 40 | 90 4 | - - -"},
     {s + "the year column holds points and releases before this month, as `412 18`, not '40'"}},
    {"a place of another shape",
     which::standings,
     {"Driftnettle | 0 0 | 0 0 | - x -"},
     {s + "the places column holds the previous issue's monthly, yearly and all-time places, a number from 1 or - "
          "each, as `3 5 -`, not '- x -'"}},
    {"a name too long",
     which::standings,
     {"The Driftnettle Irregulars | 0 0 | 0 0 | - - -"},
     {s + "the group name 'The Driftnettle Irregulars' has 26 characters; at most 24 fit the charts"}},
    {"all time below the year",
     which::standings,
     {"Driftnettle | 50 2 | 40 2 | - 2 3"},
     {s + "the all-time figures are fewer than the year's; all time includes this year"}},
    {"points without releases",
     which::standings,
     {"Driftnettle | 0 0 | 40 0 | - - 3"},
     {s + "points and releases go together: a group with releases has points, and one with points has releases"}},
    {"a yearly place without year points",
     which::standings,
     {"Driftnettle | 0 0 | 20 1 | - 2 3"},
     {s + "'Driftnettle' has a yearly place but no points this year; write - for it"}},
    {"year points without a yearly place",
     which::standings,
     {"Driftnettle | 20 1 | 20 1 | - - 3"},
     {s + "'Driftnettle' has points this year, so it was in the previous yearly chart; give its place"}},
    {"a place given twice",
     which::standings,
     {"Driftnettle | 0 0 | 20 1 | - - 2"},
     {s + "all-time place 2 is given twice, here and at line 2"}},
    {"a gap in the places",
     which::standings,
     {"Driftnettle | 0 0 | 20 1 | - - 4"},
     {s + "the all-time places run 1..3, one for each of the 3 groups with an all-time place, but no group has place "
          "3, and 'Driftnettle' has place 4; copy the places from the previous issue's chart again, or give a missing "
          "group its line back"}},
    {"a place far beyond the chart's end",
     which::standings,
     {"Driftnettle | 0 0 | 20 1 | - - 999999"},
     {s + "the all-time places run 1..3, one for each of the 3 groups with an all-time place, but no group has place "
          "3, and 'Driftnettle' has place 999999; copy the places from the previous issue's chart again, or give a "
          "missing group its line back"}},
    {"places against the file's own figures",
     which::standings,
     {"Driftnettle | 0 0 | 100 3 | - - 3"},
     {s + "'Driftnettle' has an all-time place of 3, but by the figures here it ranks 1 (rule 42: more points, then "
          "fewer releases, then the name); correct the place or the figures"}},
    {"an earlier game twice", which::standings, {"earlier: Old Yarn"}, {s + "'Old Yarn' is listed already, line 3"}},
    {"a January issue with year points",
     which::standings,
     {},
     {"desk/standings.txt:1: a January issue starts the year: the year column of 'Brisket Owls' is 0 0"},
     1},
};

// The faults are copied to a list that can change, because the January case is compared on its
// first message alone.
TEST(DeskFaults, Standings) {
    for (const fault_case& c : standings_cases) {
        std::vector<std::string> faults = faults_of(c);
        // This relies on the standings' message coming before those of the log. The min keeps an
        // empty list empty, where a plain resize to 1 would add an empty string and blur the
        // failure.
        if (c.month == 1) faults.resize(std::min<size_t>(faults.size(), 1));  // a January log dated April fails too
        EXPECT_EQ(faults, c.faults) << c.name;
    }
}

const std::string g = "desk/groups.txt:3: ";

// Two cases write a second line for Brisket Owls, which has one already, but expect only the
// message on the line's form: a line that cannot be read as a group's facts is not also reported
// as a repeat.
const std::vector<fault_case> groups_cases = {
    {"an unknown group",
     which::groups,
     {"Brisket Owl | members: Pim | board: Lid BBS"},
     {g + "unknown group 'Brisket Owl'; the nearest in standings.txt is 'Brisket Owls' (a new group gets a line "
          "there first)"}},
    {"no members label",
     which::groups,
     {"Brisket Owls | Pim | board: Lid BBS"},
     {g + "write a group's facts as `GROUP | members: NAME, NAME, ... | board: BOARD NAME`; no `members:` here"}},
    {"a group twice",
     which::groups,
     {"Cinder Parade | members: Ash | board: Grate BBS"},
     {g + "'Cinder Parade' has a line already, line 2"}},
    {"an empty member",
     which::groups,
     {"Brisket Owls | members: Pim,, Rue | board: Lid BBS"},
     {g + "an empty name among the members; separate names by one comma"}},
};

// The base lines stay in place, so both scoring groups keep their facts and only the added line
// can be at fault.
TEST(DeskFaults, Groups) {
    for (const fault_case& c : groups_cases) EXPECT_EQ(faults_of(c), c.faults) << c.name;
}

TEST(DeskFaults, AScoringGroupNeedsItsFacts) {
    const fault_case c = {"no facts", which::groups, {"Brisket Owls | members: Pim | board: Lid BBS"}, {}};
    // Needs replace: with the base lines kept, Cinder Parade would have its facts and Brisket Owls
    // would be there twice.
    EXPECT_EQ(faults_of(c, true),
              std::vector<std::string>{"desk/groups.txt:1: 'Cinder Parade' scores this month (releases.txt line 2) but "
                                       "has no line here; add `Cinder Parade | members: NAME, ... | board: BOARD "
                                       "NAME`"});
}

// The width is that of the line as the page would show it, not as the file has it: the entry is 93
// characters long in groups.txt, but the message counts 88, which is 9 over the 79 that fit.
TEST(DeskFaults, AMembersLineWiderThanThePage) {
    // Cinder Parade's line is there only because that group scores too; without it a second
    // message, about its missing facts, would join the one under test.
    const fault_case c = {
        "wide",
        which::groups,
        {"Brisket Owls | members: Pim, Rue, Tamsin Quillfeather, Bartholomew | board: Lid And Ladle BBS",
         "Cinder Parade | members: Ash | board: Grate BBS"},
        {}};
    EXPECT_EQ(faults_of(c, true),
              std::vector<std::string>{"desk/groups.txt:1: the members and board line of 'Brisket Owls' would have 88 "
                                       "characters; shorten it by 9 to fit 79"});
}

}  // namespace
