"""The three ranking tables: the month, the year so far and all time."""

from chart_data import standings, movement
from layout import opening, PAD, fit

NAME_FIELD = 38


def table_header():
    return [" Pos.  Group" + " " * 34 + "Points  Releases   Move",
            " " + "\u2500" * 68]


def table_row(pos, name, points, count, move):
    dots = NAME_FIELD - len(name) - 1
    return "%4d.  %s %s %6d %9d %6s" % (pos, name, "." * dots, points, count, move)


def ranking(points, counts, before_points, before_counts):
    order = standings(points, counts)
    moves = movement(order, standings(before_points, before_counts))
    return [table_row(i + 1, g, points[g], counts[g], moves[g]) for i, g in enumerate(order)]


def chart_page(tag, colour, title, ranked_rows, length, name):
    lines = opening(tag, colour, title) + table_header() + ranked_rows + [PAD, tag]
    return fit(lines, length, name)


def monthly_chart(f):
    rows = ranking(f["month"], f["month_count"], f["august"], f["august_count"])
    return chart_page("<H10>", "<YELLOW>",
                      "            \u25a0 The Monthly Chart \u00b7 Releases of September 2008 \u25a0",
                      rows, 47, "monthly chart")


def yearly_chart(f):
    rows = ranking(f["year"], f["year_count"], f["year_before"], f["year_before_count"])
    return chart_page("<H12>", "<CYAN>",
                      "         \u25a0 The Yearly Chart \u00b7 January to September 2008 \u25a0",
                      rows, 78, "yearly chart")


def alltime_chart(f):
    rows = ranking(f["alltime"], f["alltime_count"], f["alltime_before"], f["alltime_before_count"])
    return chart_page("<H11>", "<PURPLE>",
                      "     \u25a0 The All-Time Chart \u00b7 October 2006 to September 2008 \u25a0",
                      rows, 175, "all-time chart")
