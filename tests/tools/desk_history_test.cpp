// SPDX-License-Identifier: GPL-2.0-or-later
// The desk's history check on the carry's fixture (tests/tools/desk_carry): each broken history
// or standings gives its one fault, `file:line: message`, and a sound one none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_text.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/desk/carry.h"
#include "tools/desk/desk.h"

namespace {

using desk_text::text_lines;

const std::string fixture = VELLORIX_SOURCE_DIR "/tests/tools/desk_carry";

std::vector<std::string> lines_of(const std::string& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(read_lines(fixture + "/desk/" + file, lines)) << file;
    return lines;
}

enum class which { history, standings };

// One change to the fixture: line N (from 1) replaced by the texts (none: the line deleted).
struct edit {
    which file;
    size_t line;
    std::vector<std::string> texts;
};

struct history_case {
    const char* name;
    std::vector<edit> edits;
    std::vector<std::string> faults;
    int32_t number = 3;
};

std::vector<std::string> faults_of(const history_case& c) {
    forget_diagnostics();
    desk_sources sources;
    sources.year = 2009, sources.month = 12, sources.number = c.number;
    sources.releases = {"desk/releases.txt", lines_of("releases.txt")};
    sources.standings = {"desk/standings.txt", lines_of("standings.txt")};
    sources.groups = {"desk/groups.txt", lines_of("groups.txt")};
    sources.history = {"desk/history.txt", lines_of("history.txt")};
    sources.has_history = true;
    // The edits from the last line up, so each names the line as the fixture numbers it.
    for (auto e = c.edits.rbegin(); e != c.edits.rend(); ++e) {
        std::vector<std::string>& lines = e->file == which::history ? sources.history.lines : sources.standings.lines;
        lines.erase(lines.begin() + static_cast<long>(e->line - 1));
        lines.insert(lines.begin() + static_cast<long>(e->line - 1), e->texts.begin(), e->texts.end());
    }
    score_desk(sources);
    std::vector<std::string> texts;
    for (const diagnostic& d : recorded_faults()) texts.push_back(diagnostic_text(d));
    return texts;
}

const std::string h = "desk/history.txt:";

const std::vector<history_case> cases = {
    {"the fixture as it is", {}, {}},
    {"a row changed alone",
     {{which::history, 7, {"   1 | Cuttle Parade | 101 4"}}},
     {h + "6: the record says 230 points, but its rows add up to 231"}},
    {"a row and its record's total changed: the history no longer adds up to the standings",
     {{which::history, 6, {"issue 2 | 2009-11 | 3 groups, 9 releases, 231 points"}},
      {which::history, 7, {"   1 | Cuttle Parade | 101 4"}}},
     {h + "7: the rows of 'Cuttle Parade' add up to 181 7 (points, releases) over the history, but "
          "desk/standings.txt line 3 carries 180 7 for all time before this month; correct the one that is wrong"}},
    {"places against rule 42",
     {{which::history, 7, {"   1 | Brackenwolf   | 90 3"}}, {which::history, 8, {"   2 | Cuttle Parade | 100 4"}}},
     {h + "8: 'Cuttle Parade' ranks above 'Brackenwolf' by rule 42 (more points, then fewer releases, then the "
          "name), so their places swap"}},
    {"a month left out",
     {{which::history, 6, {"issue 2 | 2009-09 | 3 groups, 9 releases, 230 points"}}},
     {h + "6: issue 2 covers September 2009, but the issue before it covered October 2009; each issue covers the "
          "month after its predecessor's"}},
    {"the last month missing",
     {{which::history, 6, {}}, {which::history, 7, {}}, {which::history, 8, {}}, {which::history, 9, {}}},
     {h + "2: the history's last issue covers October 2009, but the issue before this one covers November 2009; "
          "the history ends with the previous issue (the carry appends each month)"}},
    {"the last issue numbered wrong",
     {{which::history, 6, {"issue 2 | 2009-11 | 3 groups, 9 releases, 230 points"}}},
     {h + "6: the history's last issue is issue 2, but this is issue 4 (issue.txt); the history ends with the issue "
          "before this one"},
     4},
    {"a group the standings lack",
     {{which::history, 6, {"issue 2 | 2009-11 | 4 groups, 10 releases, 242 points"}},
      {which::history, 9, {"   3 | Ferrous Owl   | 40 2", "   4 | Driftnettle   | 12 1"}}},
     {h + "10: 'Driftnettle' is in the history but has no line in desk/standings.txt; every group that ever scored "
          "keeps its line there"}},
    {"the previous monthly places swapped in the standings",
     {{which::standings, 2, {"Brackenwolf   | 210 7 | 210 7 | 3 1 1"}},
      {which::standings, 4, {"Ferrous Owl   | 40 2  | 40 2  | 2 3 3"}}},
     {"desk/standings.txt:2: 'Brackenwolf' has monthly place 3 here, but the history's last issue (desk/history.txt "
      "line 6) has it at place 2",
      "desk/standings.txt:4: 'Ferrous Owl' has monthly place 2 here, but the history's last issue (desk/history.txt "
      "line 6) has it at place 3"}},
    {"no history for a later issue",
     {{which::history, 2, {}},
      {which::history, 3, {}},
      {which::history, 4, {}},
      {which::history, 5, {}},
      {which::history, 6, {}},
      {which::history, 7, {}},
      {which::history, 8, {}},
      {which::history, 9, {}}},
     {h + "1: the history holds no issue, but this is issue 3; it holds one record for each issue before this one, "
          "the last covering November 2009"}},
    {"a row that cannot score so",
     {{which::history, 9, {"   3 | Ferrous Owl   | 40 20"}}},
     {h + "9: 'Ferrous Owl' has 40 points from 20 releases; a release scores 6 to 235 points, so one of the two is "
          "wrong"}},
};

TEST(DeskHistory, EachFaultOnce) {
    for (const history_case& c : cases) EXPECT_EQ(faults_of(c), c.faults) << c.name;
}

// The year's final chart, as the carry writes it after a December, is checked against the year's
// issues; a history that has a December must have it.
TEST(DeskHistory, AFinishedYearHasItsFinalChart) {
    forget_diagnostics();
    const issue_identity issue = read_issue_file(fixture + "/issue.txt");
    const desk_month december = read_desk(fixture + "/desk", issue.year, issue.month, issue.number);
    std::vector<std::string> issue_lines;
    read_lines(fixture + "/issue.txt", issue_lines);
    const carried_desk next = carry_desk(december, issue, lines_of("history.txt"), issue_lines);
    std::vector<std::string> history = text_lines(next.history);
    const auto check = [&](const std::vector<std::string>& lines) {
        forget_diagnostics();
        desk_file file{"desk/history.txt", lines};
        read_history(file);
        std::vector<std::string> texts;
        for (const diagnostic& d : recorded_faults()) texts.push_back(diagnostic_text(d));
        return texts;
    };
    EXPECT_EQ(check(history), std::vector<std::string>{});
    const size_t year = history.size() - 4;  // `year 2009 | ...` and its three rows end the file
    ASSERT_EQ(history[year].rfind("year 2009", 0), 0u);
    std::vector<std::string> changed = history;
    changed[year] = "year 2009 | 3 groups, 21 releases, 572 points";
    changed[year + 1] = "   1 | Brackenwolf   | 255 9";
    EXPECT_EQ(check(changed),
              std::vector<std::string>{h + std::to_string(year + 2) +
                                       ": 'Brackenwolf' has 255 points and 9 releases here, but its rows of 2009's "
                                       "issues add up to 254 and 9"});
    const std::vector<std::string> without(history.begin(), history.begin() + static_cast<long>(year));
    EXPECT_EQ(check(without),
              std::vector<std::string>{h + std::to_string(year - 4) +
                                       ": the history holds December 2009 but no `year 2009` record after it with the "
                                       "year's final yearly chart (the carry writes it)"});
}

}  // namespace
