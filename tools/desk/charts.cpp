// SPDX-License-Identifier: GPL-2.0-or-later
// Ordering the charts and printing their rows.
#include "tools/desk/charts.h"

#include <algorithm>
#include <cstdio>

#include "tools/issue/source_check.h"

// The name field of a row: the name, a blank and dots up to column 38 of the field.
constexpr int32_t name_field = 38;

// Alphabetical: capitals not counted, then byte order, so the order never depends on the log's.
static bool alphabetical(const std::string& a, const std::string& b) {
    // Only A to Z are folded; the bytes of a UTF-8 character pass unchanged and, taken as
    // unsigned, sort after the ASCII letters.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    const bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    // When neither name comes first without regard to capitals, plain byte order decides, so "ABC"
    // stands before "Abc" and two different names never tie.
    return less || (!more && a < b);
}

// Places count down towards the top, so a rise is positive: from 5 to 2 gives "+3", from 2 to 4
// gives "-2". A previous place of 0 gives "new".
static std::string move_text(int32_t previous, int32_t now) {
    if (previous == 0) return "new";
    if (previous == now) return "=";
    return previous > now ? "+" + std::to_string(previous - now) : "-" + std::to_string(now - previous);
}

bool ranks_above(const chart_entry& a, const chart_entry& b) {
    if (a.points != b.points) return a.points > b.points;
    if (a.releases != b.releases) return a.releases < b.releases;
    return alphabetical(a.group, b.group);
}

chart make_chart(const std::vector<chart_entry>& entries, bool printed) {
    std::vector<chart_entry> ranked;
    for (const chart_entry& e : entries)
        if (e.points > 0) ranked.push_back(e);
    // Groups with equal figures are parted by name, so places run 1, 2, 3 without sharing. A row's
    // index is its place less one, which other code relies on.
    std::sort(ranked.begin(), ranked.end(), ranks_above);
    chart c;
    for (size_t i = 0; i < ranked.size(); ++i) {
        const int32_t place = static_cast<int32_t>(i) + 1;
        c.rows.push_back(
            {ranked[i].group, place, ranked[i].points, ranked[i].releases, move_text(ranked[i].previous_place, place)});
        c.row_of[ranked[i].group] = i;
        if (printed) c.lines.push_back(chart_row_text(c.rows.back()));
    }
    return c;
}

const chart_row* find_row(const chart& c, const std::string& group) {
    const auto found = c.row_of.find(group);
    // The pointer leads into the chart's own rows, so it lasts only as long as that chart stays
    // unchanged.
    return found != c.row_of.end() ? &c.rows[found->second] : nullptr;
}

std::string chart_row_text(const chart_row& row) {
    // Counted in characters, not bytes, so accented names line up too. "Quillmarsh" has 10, which
    // leaves 38 - 10 - 1 = 27 dots; a name of 37 or more gets none, and a longer one than that
    // pushes the figures right.
    const int32_t dots = name_field - character_count(row.group) - 1;
    char place[16], figures[48];
    std::snprintf(place, sizeof place, "%4d.  ", static_cast<int>(row.place));
    std::snprintf(figures, sizeof figures, " %6d %9d %6s", static_cast<int>(row.points), static_cast<int>(row.releases),
                  row.move.c_str());
    return place + row.group + " " + std::string(static_cast<size_t>(std::max(dots, 0)), '.') + figures;
}
