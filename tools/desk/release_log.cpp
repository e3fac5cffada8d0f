// SPDX-License-Identifier: GPL-2.0-or-later
// Reading releases.txt: `DATE TIME | GROUPS | GAME | KIND | TRAINER | EXTRAS | NOTE`.
#include "tools/desk/release_log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "tools/common/diagnostics.h"
#include "tools/desk/standings_file.h"
#include "tools/issue/issue_file.h"
#include "tools/issue/source_check.h"

// Turns the log's entries into logged_release records and checks them against the issue's month
// and the known groups. read_release_log goes over the entries twice: first to count the mentions
// of each unknown group, then to parse. In the second pass read_release splits an entry and runs
// the column readers in turn, each filling its part of one record. An entry refused on the way
// adds nothing to the log, and reading goes on with the next.
static const char* const release_form =
    "write a release as `DATE TIME | GROUPS | GAME | KIND | TRAINER | EXTRAS | NOTE` (the last three may be left "
    "out)";

// A day has 1440 minutes, so day 2 at 14:37 is 2 * 1440 + 877 = 3757. The value leaves out month
// and year, so it orders uploads of the same month only.
int32_t upload_time(const logged_release& r) { return r.day * 1440 + r.minute; }

std::string upload_text(const logged_release& r, int32_t year, int32_t month) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d", static_cast<int>(r.day), static_cast<int>(month),
                  static_cast<int>(year % 100), static_cast<int>(r.minute / 60), static_cast<int>(r.minute % 60));
    return text;
}

// The month must be 1..12, as it indexes the table directly; entry 0 is there to make January
// entry 1. February has 29 days in 2008 and 2000 but 28 in 1900.
static int32_t days_in_month(int32_t year, int32_t month) {
    static const int32_t days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : days[month];
}

// Digits at text[at..at+count); -1 when any is not a digit.
static int32_t digits(const std::string& text, size_t at, size_t count) {
    // The caller must make sure that the whole range lies inside the text. No run of digits can
    // give -1, so that value marks a failure without doubt.
    int32_t value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

static void read_upload(const std::string& path, int32_t line, const std::string& column, int32_t year, int32_t month,
                        logged_release& r) {
    // The length is tested first, which keeps the fixed positions below inside the text. A column
    // of the wrong shape leaves every part at -1, so the one form check underneath refuses it
    // along with stray letters and hours past 23.
    const bool shaped =
        column.size() == 14 && column[2] == '.' && column[5] == '.' && column[8] == ' ' && column[11] == ':';
    const int32_t day = shaped ? digits(column, 0, 2) : -1, mm = shaped ? digits(column, 3, 2) : -1;
    const int32_t yy = shaped ? digits(column, 6, 2) : -1, hour = shaped ? digits(column, 9, 2) : -1;
    const int32_t minute = shaped ? digits(column, 12, 2) : -1;
    if (day < 0 || mm < 0 || yy < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        refuse_line(path, line, "the upload is written DD.MM.YY HH:MM, as 02.09.08 14:37, not " + quoted(column));
    // Month and two-digit year must be the issue's own, so 31.08.08 is refused for September 2008.
    // The day is then measured against that month's length, which refuses 31.09.08 too.
    if (mm != month || yy != year % 100 || day < 1 || day > days_in_month(year, month))
        refuse_line(path, line,
                    "the date " + column.substr(0, 8) + " is not a day of " + month_name(month) + " " +
                        std::to_string(year) + ", the issue's month");
    r.day = day;
    // 14:37 is stored as 14 * 60 + 37 = 877; upload_text takes it apart again with / 60 and % 60.
    r.minute = hour * 60 + minute;
}

// How many lines of the log name each group the standings lack, so each is reported once.
using unknown_counts = std::map<std::string, int32_t>;

static std::vector<std::string> group_names(const std::string& column) {
    std::vector<std::string> groups;
    size_t start = 0;
    while (true) {
        // The separator includes its blanks, so "A+B" stays one name while "A + B" gives two. An
        // empty column yields one empty name, which read_groups refuses.
        const size_t end = column.find(" + ", start);
        groups.push_back(without_blanks(column.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) return groups;
        start = end + 3;
    }
}

static void read_groups(const std::string& path, int32_t line, const std::string& column,
                        const std::vector<std::string>& known, unknown_counts& unknown, logged_release& r) {
    r.groups = group_names(column);
    for (size_t i = 0; i < r.groups.size(); ++i) {
        const std::string& g = r.groups[i];
        if (g.empty()) refuse_line(path, line, "no group; name the group, or several joined by ` + `");
        if (std::find(known.begin(), known.end(), g) == known.end()) {
            const auto found = unknown.find(g);
            if (found == unknown.end() || found->second == 0) throw line_refused{};  // reported at its first line
            // The exchange hands over the count from the first pass and leaves 0 behind before the
            // refusal leaves this function. If three lines name the same unknown group, the first
            // to get here reports it with the count 3, and the other two find 0 and are dropped
            // without a second message.
            refuse_line(path, line, unknown_group_text(g, known, std::exchange(found->second, 0)));
        }
        // Only the names before position i are searched, so the first mention passes and the
        // repeat is refused.
        if (std::find(r.groups.begin(), r.groups.begin() + static_cast<long>(i), g) !=
            r.groups.begin() + static_cast<long>(i))
            refuse_line(path, line, quoted(g) + " is named twice in this release");
    }
}

static void read_kind(const std::string& path, int32_t line, const std::string& column, logged_release& r) {
    if (column == "release") r.kind = release_kind::release;
    else if (column == "preview") r.kind = release_kind::preview;
    else if (column == "fix") r.kind = release_kind::fix;
    else refuse_line(path, line, quoted(column) + " is not a kind; write release, preview or fix");
}

// The trainer and extras columns; both only on a release (rules 8, 9).
static void read_extras(const std::string& path, int32_t line, const std::string& trainer, const std::string& extras,
                        logged_release& r) {
    // Used only in refusals, which happen when the kind is not a plain release, so whatever is not
    // a preview must be a fix.
    const char* const kind = r.kind == release_kind::preview ? "a preview" : "a fix";
    if (!trainer.empty()) {
        if (r.kind != release_kind::release)
            refuse_line(path, line,
                        std::string(kind) + " scores no trainer (rules 8, 9); leave the trainer column empty");
        // The mark is taken off before the number is read: "6!" sets trainer_broken and leaves "6"
        // as the count, so the options are still recorded.
        r.trainer_broken = trainer.back() == '!';
        const std::string count = r.trainer_broken ? trainer.substr(0, trainer.size() - 1) : trainer;
        // A written 0 is refused because 0 in the record already means that there is no trainer;
        // leaving the column empty is the way to say so.
        if (!read_count(count, r.trainer_options) || r.trainer_options == 0 || r.trainer_options > most_trainer_options)
            refuse_line(path, line,
                        "the trainer column holds the number of options 1..99, as 6, or 6! when one does not work; "
                        "not " +
                            quoted(trainer) + " (leave it empty for no trainer)");
    }
    if (!extras.empty()) {
        if (r.kind != release_kind::release)
            refuse_line(path, line,
                        std::string(kind) + " scores no docs or saver (rules 8, 9); leave the extras column empty");
        if (extras != "D" && extras != "H" && extras != "DH")
            refuse_line(path, line,
                        "the extras column holds D (docs), H (high-score saver) or DH (both), not " + quoted(extras));
        // Only the three exact spellings get this far, so looking for each letter is enough: "DH"
        // sets both flags, "D" just docs.
        r.docs = extras.find('D') != std::string::npos;
        r.saver = extras.find('H') != std::string::npos;
    }
}

static logged_release read_release(const std::string& path, const desk_entry& entry, int32_t year, int32_t month,
                                   const std::vector<std::string>& known, unknown_counts& unknown) {
    std::vector<std::string> columns = split_columns(entry.text);
    if (columns.size() < 4 || columns.size() > 7) refuse_line(path, entry.line, release_form);
    // Columns left out at the end become empty strings, so the fixed indexes up to 6 below exist
    // and an omitted trainer, extras or note reads the same as an empty one.
    columns.resize(7);
    logged_release r;
    r.line = entry.line;
    read_upload(path, entry.line, columns[0], year, month, r);
    read_groups(path, entry.line, columns[1], known, unknown, r);
    r.game = columns[2];
    if (r.game.empty()) refuse_line(path, entry.line, "no game; the third column names the game");
    if (r.game.find_first_of("{}") != std::string::npos)
        refuse_line(path, entry.line, "a game's title cannot hold { or }, which mark figures on the pages");
    // The kind must be read before the extras, since read_extras decides by r.kind whether the two
    // columns may be filled.
    read_kind(path, entry.line, columns[3], r);
    read_extras(path, entry.line, columns[4], columns[5], r);
    r.note = columns[6];
    return r;
}

std::vector<logged_release> read_release_log(desk_file& file, int32_t year, int32_t month,
                                             const std::vector<std::string>& known_groups) {
    const std::vector<desk_entry> entries = desk_entries(file);
    unknown_counts unknown;
    // The counting has to be finished before any entry is parsed, because the first refusal of an
    // unknown group already needs its total. Entries without a groups column and empty names are
    // passed over here and left for the second pass to refuse.
    for (const desk_entry& entry : entries) {
        const std::vector<std::string> columns = split_columns(entry.text);
        if (columns.size() < 2) continue;
        for (const std::string& g : group_names(columns[1]))
            if (!g.empty() && std::find(known_groups.begin(), known_groups.end(), g) == known_groups.end())
                ++unknown[g];
    }
    std::vector<logged_release> log;
    for (const desk_entry& entry : entries)
        read_or_skip([&] { log.push_back(read_release(file.path, entry, year, month, known_groups, unknown)); });
    bool unread = false;  // an unreadable file has its fault already
    for (const diagnostic& d : recorded_faults()) unread = unread || d.file == file.path;
    if (entries.empty() && !unread)
        report_fault(file.path, std::max<int32_t>(1, static_cast<int32_t>(file.lines.size())),
                     "the log holds no release; enter the month's releases, one a line (see the comment at its top)");
    return log;
}
