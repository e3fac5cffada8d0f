// SPDX-License-Identifier: GPL-2.0-or-later
// Scoring the log: the first release of each game, then every release's points and title.
#include "tools/desk/scoring.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "tools/common/diagnostics.h"
#include "tools/issue/source_check.h"

// Turns a month's parsed log into scored releases, then sums them up for one group. The checks
// that need the whole log run first, all but the spelling check over a view sorted by upload time,
// and they share one set of refused line numbers, so a release must have a line of its own. The
// preview and fix checks skip what was refused before them, so their order matters. Only after
// that are firsts, points and titles filled in and the log replaced by what is left. The tally
// reads those fields, so it has to come after scoring.
static std::string lower_case(const std::string& text) {
    std::string out = text;
    // Only the ASCII letters change, so the bytes of other characters stay whole, and two titles
    // that differ in the case of an accented letter get different keys.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

static std::string line_text(int32_t line) { return "line " + std::to_string(line); }

// The title a table prints: "Mop Knight +6D", "Eelgrass +H", "Kilnworks Preview".
static std::string release_title(const logged_release& r) {
    // Previews and fixes return before the extras are read, so their titles never show an option
    // count, D or H.
    if (r.kind == release_kind::preview) return r.game + " Preview";
    if (r.kind == release_kind::fix) return r.game + " Fix";
    // The option count goes in even when the trainer is broken; only the points leave it out. With
    // 6 options and docs the extras are "6D", with a saver alone "H", and with none the title is
    // the bare game name without a plus.
    std::string extras = r.trainer_options > 0 ? std::to_string(r.trainer_options) : "";
    extras += std::string(r.docs ? "D" : "") + (r.saver ? "H" : "");
    return extras.empty() ? r.game : r.game + " +" + extras;
}

// Reads `first`, so score_releases sets that field before calling this. A first release with 6
// working trainer options and docs earns 30 + 2 * 6 + 4 = 46 points; with a broken trainer the 12
// drop out and 34 remain. A preview or a fix earns its flat figure whatever extras it carries.
static int32_t release_points(const logged_release& r) {
    if (r.kind == release_kind::preview) return preview_points;
    if (r.kind == release_kind::fix) return fix_points;
    int32_t points = r.first ? first_release_points : later_release_points;
    if (!r.trainer_broken) points += trainer_option_points * r.trainer_options;
    return points + (r.docs ? docs_points : 0) + (r.saver ? saver_points : 0);
}

// A title written with other capitals than elsewhere names the same game twice.
static void check_spelling(const std::string& path, const std::vector<logged_release>& log,
                           const std::vector<std::string>& earlier_games, std::set<int32_t>& refused) {
    std::map<std::string, std::string> spelled;  // lower case -> the first spelling
    std::map<std::string, std::string> where;
    for (const std::string& game : earlier_games)
        spelled[lower_case(game)] = game, where[lower_case(game)] = "standings.txt";
    // Goes through the log in its own order, not by upload time: the spelling that stands is the
    // one from standings.txt, or else the first one in the log.
    for (const logged_release& r : log) {
        const std::string key = lower_case(r.game);
        if (spelled.count(key) == 0) {
            spelled[key] = r.game, where[key] = line_text(r.line);
        } else if (spelled[key] != r.game) {
            report_fault(path, r.line,
                         quoted(r.game) + " differs from " + quoted(spelled[key]) + " (" + where[key] +
                             ") only in capitals; write a game's title the same way every time");
            refused.insert(r.line);
        }
    }
}

static void check_duplicates(const std::string& path, const std::vector<const logged_release*>& by_time,
                             std::set<int32_t>& refused) {
    std::map<std::tuple<int32_t, std::vector<std::string>, std::string, release_kind>, int32_t> seen;
    for (const logged_release* r : by_time) {
        std::vector<std::string> groups = r->groups;
        // Sorting a copy of the groups makes a joint release entered as A + B equal to one entered
        // as B + A.
        std::sort(groups.begin(), groups.end());
        // Extras are not part of the key, so two entries that differ only in docs, saver or
        // trainer still count as the same release.
        const auto key = std::make_tuple(upload_time(*r), groups, r->game, r->kind);
        if (seen.count(key) != 0) {
            report_fault(path, r->line, "the same release as " + line_text(seen[key]) + "; enter each release once");
            refused.insert(r->line);
        } else {
            seen[key] = r->line;
        }
    }
}

// A preview scores once per game and group (rule 23) and only before the finished game.
static void check_previews(const std::string& path, const std::vector<const logged_release*>& by_time,
                           const std::map<std::string, const logged_release*>& first_of,
                           const std::set<std::string>& earlier, std::set<int32_t>& refused) {
    std::map<std::pair<std::string, std::string>, int32_t> previewed;  // (group, game) -> line
    for (const logged_release* r : by_time) {
        // Refused previews are passed over so that they neither draw a second fault nor count as
        // the group's one preview.
        if (r->kind != release_kind::preview || refused.count(r->line) != 0) continue;
        if (earlier.count(r->game) != 0) {
            report_fault(path, r->line,
                         "a preview of " + quoted(r->game) +
                             ", whose first release came in an earlier month "
                             "(standings.txt, earlier:); a preview comes before the finished game");
            refused.insert(r->line);
            continue;
        }
        const auto first = first_of.find(r->game);
        // The comparison is strict: a preview uploaded at the same moment as the first release
        // passes. A game without a finished release in this log has no entry in first_of and
        // passes too.
        if (first != first_of.end() && upload_time(*first->second) < upload_time(*r)) {
            report_fault(path, r->line,
                         "a preview of " + quoted(r->game) + " after its first release (" +
                             line_text(first->second->line) +
                             "); a preview comes before the finished game, so correct the date or the kind");
            refused.insert(r->line);
            continue;
        }
        // A joint preview is checked for each of its groups, and one group that had its preview
        // already is enough to refuse the whole release.
        for (const std::string& group : r->groups) {
            const auto key = std::make_pair(group, r->game);
            if (previewed.count(key) != 0) {
                report_fault(path, r->line,
                             "a second preview of " + quoted(r->game) + " by " + quoted(group) + " (the first at " +
                                 line_text(previewed[key]) + ") scores nothing (rule 23); leave it out");
                refused.insert(r->line);
            } else {
                previewed[key] = r->line;
            }
        }
    }
}

// A fix repairs the group's own latest release of the game before it, two fixes at most (rule 26).
// A fix of a preview scores nothing: the staff decided that a new version of a preview is a second
// preview (rule 23), as the Rules print it.
static void check_fixes(const std::string& path, const std::vector<const logged_release*>& by_time,
                        std::set<int32_t>& refused) {
    std::map<std::pair<std::string, std::string>, const logged_release*> latest;  // (group, game) -> release
    std::map<std::pair<std::string, std::string>, int32_t> previewed;             // (group, game) -> line
    // Counting by the release's line as well as the group gives a newer release of the same game
    // its own two fixes.
    std::map<std::pair<std::string, int32_t>, int32_t> fixes;                     // (group, release line) -> fixes
    for (const logged_release* r : by_time) {
        // A refused release never enters `latest`, so a fix that depends on it is reported as
        // having no release before it.
        if (refused.count(r->line) != 0) continue;
        for (const std::string& group : r->groups) {
            const auto key = std::make_pair(group, r->game);
            // Relies on the time order: each newer release overwrites the older one, so at a fix
            // this holds the group's latest release up to then.
            if (r->kind == release_kind::release) latest[key] = r;
            if (r->kind == release_kind::preview) previewed[key] = r->line;
            if (r->kind != release_kind::fix) continue;
            // Only a group with no finished release of the game lands here; once it has one, a fix
            // counts towards that release even if a preview came before.
            if (latest.count(key) == 0 && previewed.count(key) != 0) {
                report_fault(path, r->line,
                             "a fix of " + quoted(group) + "'s preview of " + quoted(r->game) + " (" +
                                 line_text(previewed[key]) +
                                 ") scores nothing: a fix repairs a finished release, and a new version of a preview "
                                 "is a second preview (rule 23, and the staff's decision in the Rules); leave it out");
                refused.insert(r->line);
            } else if (latest.count(key) == 0) {
                report_fault(path, r->line,
                             "a fix of " + quoted(r->game) + ", but " + quoted(group) +
                                 " has no release of it before "
                                 "this line; a fix of another group's release is entered as a release (rule 9)");
                // The count rises inside the test: the first and second fix give 1 and 2 and pass,
                // the third gives 3 > 2 and is refused.
                refused.insert(r->line);
            } else if (++fixes[std::make_pair(group, latest[key]->line)] > fixes_per_release) {
                report_fault(path, r->line,
                             "a third fix of " + quoted(group) + "'s release of " + quoted(r->game) + " (" +
                                 line_text(latest[key]->line) +
                                 "); a release scores two fixes at most (rule 26), so "
                                 "leave this one out");
                refused.insert(r->line);
            }
        }
    }
}

void score_releases(const std::string& path, std::vector<logged_release>& log,
                    const std::vector<std::string>& earlier_games) {
    // These pointers lead into `log`, so the vector must not grow, shrink or be reordered until
    // the last check is done. That is why the survivors are gathered in a separate vector.
    std::vector<const logged_release*> by_time;
    for (const logged_release& r : log) by_time.push_back(&r);
    // A stable sort keeps log order among equal upload times, so of two identical entries the one
    // higher in the log stands.
    std::stable_sort(by_time.begin(), by_time.end(), [](const logged_release* a, const logged_release* b) {
        return upload_time(*a) < upload_time(*b);
    });
    std::set<int32_t> refused;
    const std::set<std::string> earlier(earlier_games.begin(), earlier_games.end());
    // Has to run before first_of is built, since games are compared there by exact name: a variant
    // spelling left in would become a game of its own, with its own first release.
    check_spelling(path, log, earlier_games, refused);
    check_duplicates(path, by_time, refused);
    // The game's first release: its earliest upload among the finished releases (rules 6, 39).
    std::map<std::string, const logged_release*> first_of;
    // The view is sorted, so the first entry that passes is the earliest. Games listed under
    // `earlier:` get no entry, which leaves all their releases this month as later ones.
    for (const logged_release* r : by_time) {
        if (r->kind == release_kind::release && refused.count(r->line) == 0 && earlier.count(r->game) == 0 &&
            first_of.count(r->game) == 0)
            first_of[r->game] = r;
    }
    check_previews(path, by_time, first_of, earlier, refused);
    check_fixes(path, by_time, refused);
    std::vector<logged_release> scored;
    for (logged_release& r : log) {
        if (refused.count(r.line) != 0) continue;
        const auto first = first_of.find(r.game);
        // Compares times, not entries, so two groups that upload the same game at the same moment
        // both get the first-release points. Must come before release_points, which reads the
        // result.
        r.first =
            r.kind == release_kind::release && first != first_of.end() && upload_time(*first->second) == upload_time(r);
        r.points = release_points(r);
        r.title = release_title(r);
        const int32_t length = character_count(r.title);
        if (length > longest_title) {
            report_fault(path, r.line,
                         "the title " + quoted(r.title) + " has " + std::to_string(length) + " characters; at most " +
                             std::to_string(longest_title) + " fit the release tables");
            continue;
        }
        scored.push_back(r);
    }
    // The survivors keep the log's order, not the time order. Pointers taken into the old contents
    // are not to be used after this.
    log = scored;
}

// The result points into `log`, which must outlive it and stay unchanged. A joint release counts
// in full for each of its groups. A group without releases gets zeros and a null `best`.
group_month tally_group(const std::vector<logged_release>& log, const std::string& group) {
    group_month m;
    for (const logged_release& r : log)
        if (std::find(r.groups.begin(), r.groups.end(), group) != r.groups.end()) m.releases.push_back(&r);
    std::stable_sort(m.releases.begin(), m.releases.end(), [](const logged_release* a, const logged_release* b) {
        return upload_time(*a) < upload_time(*b);
    });
    for (const logged_release* r : m.releases) {
        m.points += r->points;
        m.firsts += r->first ? 1 : 0;
        m.later += r->kind == release_kind::release && !r->first ? 1 : 0;
        m.previews += r->kind == release_kind::preview ? 1 : 0;
        m.fixes += r->kind == release_kind::fix ? 1 : 0;
        m.trainers += r->trainer_options > 0 ? 1 : 0;
        m.docs += r->docs ? 1 : 0;
        m.savers += r->saver ? 1 : 0;
        // The strict comparison over time-sorted releases leaves the earliest one in place on a
        // tie: with 30, 46 and 46 points the second is kept.
        if (m.best == nullptr || r->points > m.best->points) m.best = r;
    }
    return m;
}
