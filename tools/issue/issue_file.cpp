// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the issue file: `key: value` lines, each key once, every value checked.
#include "tools/issue/issue_file.h"

#include <cstdio>
#include <map>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"

// Turns the issue file into an issue_identity, reporting each fault and reading on so that one run
// shows as many as it can. read_issue_file splits the lines and remembers where each key was first
// given, and check_value tests one value and stores it, with read_date handling both date forms.
// Only after the last line can it tell which keys are absent and whether the two dates agree.
// Values may be stored after a fault, so the result counts only when no fault was reported.
constexpr int32_t widest_title = 24;  // cells in the status panel's title bar

std::string month_name(int32_t month) {
    // names[0] is filler so that the month indexes the table directly; a month outside 1..12, such
    // as the 0 of an unset identity, gives an empty string.
    static const char* const names[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                          "July", "August",  "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? names[month] : "";
}

// "YYYY-MM" or "YYYY-MM-DD" with a real month and day; false otherwise.
static bool read_date(const std::string& text, bool with_day, int32_t& year, int32_t& month, int32_t& day) {
    int consumed = 0;
    int y = 0, m = 0, d = 1;
    const int fields = with_day ? std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &consumed)
                                : std::sscanf(text.c_str(), "%4d-%2d%n", &y, &m, &consumed);
    // %n is reached only when the fields before it matched, and it then holds the characters read.
    // Comparing it with the whole length refuses trailing text: "2008-09-15" read as a month gives
    // two fields but only 7 of 10 characters.
    if (fields != (with_day ? 3 : 2) || static_cast<size_t>(consumed) != text.size()) return false;
    const int days[13] = {0, 31, y % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The range of m is tested before days[m] is read, which keeps the index inside the table.
    // Without a day in the text, d keeps its 1 and passes. The outputs are written only after this
    // test, so a refused date leaves them as they were.
    if (y < 1980 || m < 1 || m > 12 || d < 1 || d > days[m]) return false;
    year = y, month = m, day = d;
    return true;
}

static void check_value(issue_identity& issue, const std::string& path, int32_t line, const std::string& key,
                        const std::string& value) {
    int32_t day = 0;
    if (key == "number") {
        int consumed = 0, n = 0;
        if (std::sscanf(value.c_str(), "%d%n", &n, &consumed) != 1 || static_cast<size_t>(consumed) != value.size() ||
            n < 1 || n > 999) {
            report_fault(path, line, "the number is a whole number 1..999, not '" + value + "'");
        }
        issue.number = n;
    } else if (key == "month") {
        if (!read_date(value, false, issue.year, issue.month, day))
            report_fault(path, line, "the month is written YYYY-MM, as 2008-09, not '" + value + "'");
    } else if (key == "title") {
        for (const char c : value) {
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')) {
                report_fault(path, line,
                             std::string("the title holds capitals, digits and spaces only, not '") + c + "'");
                break;
            }
        }
        if (value.size() > widest_title)
            report_fault(path, line, "the title has " + std::to_string(value.size()) + " characters; 24 fit the bar");
        issue.title = value;
    } else if (key == "released") {
        if (!read_date(value, true, issue.released_year, issue.released_month, issue.released_day))
            report_fault(path, line, "the release date is written YYYY-MM-DD, as 2008-10-15, not '" + value + "'");
    } else {
        report_fault(path, line,
                     "'" + key + "' is not a key of the issue file; they are number, month, title, released");
    }
}

issue_identity read_issue_file(const std::string& path) {
    issue_identity issue;
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_fault(path, 1, "cannot read the issue file");
        return issue;
    }
    std::map<std::string, int32_t> given_at;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        const std::string& text = lines[i];
        if (text.empty() || text[0] == '#') continue;
        const size_t colon = text.find(": ");
        if (colon == std::string::npos || colon == 0) {
            report_fault(path, line, "write `key: value`, as `number: 25`");
            continue;
        }
        const std::string key = text.substr(0, colon);
        if (given_at.count(key) != 0) {
            report_fault(path, line, key + " was given already at line " + std::to_string(given_at[key]));
            continue;
        }
        // Noted before the value is checked, so a key with a bad value is not reported a second
        // time as absent.
        given_at[key] = line;
        check_value(issue, path, line, key, text.substr(colon + 2));
    }
    for (const char* key : {"number", "month", "title", "released"}) {
        if (given_at.count(key) == 0)
            report_fault(path, static_cast<int32_t>(lines.size()), std::string("no ") + key + ": line");
    }
    // Counting in months makes the comparison hold across a year's end: released 2009-01 is 24109,
    // covering 2008-12 is 24108. The same month does not count as after. A refused date leaves its
    // fields at 0, so the result is used only when both keys were given and nothing was reported.
    const bool in_order = issue.released_year * 12 + issue.released_month > issue.year * 12 + issue.month;
    if (given_at.count("released") != 0 && given_at.count("month") != 0 && fault_count() == 0 && !in_order)
        report_fault(path, given_at["released"], "the issue is released after the month it covers");
    return issue;
}
