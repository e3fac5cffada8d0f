"""Writes the issue's thirteen section sources from the chart figures and the staff's texts.

Run once to make assets/sections/*.txt; the files it writes are what the staff edit from then on."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layout  # noqa: E402
from chart_data import make_issue_figures  # noqa: E402
from chart_pages import monthly_chart, yearly_chart, alltime_chart  # noqa: E402
from group_stats import group_release_stats  # noqa: E402
from help_rules import interface_help, rules  # noqa: E402
from prose_pages import (monthly_overview, group_of_the_month, yearly_overview,  # noqa: E402
                         group_of_the_year, interview)
from staff_pages import editorial, alltime_overview  # noqa: E402

SECTIONS = [
    ("01-editorial", editorial), ("02-monthly-chart", monthly_chart),
    ("03-monthly-overview", monthly_overview), ("04-group-of-the-month", group_of_the_month),
    ("05-group-release-stats", group_release_stats), ("06-yearly-stats", yearly_chart),
    ("07-yearly-overview", yearly_overview), ("08-group-of-the-year", group_of_the_year),
    ("09-alltime-stats", alltime_chart), ("10-alltime-overview", alltime_overview),
    ("11-monthly-interview", interview), ("12-interface-help", interface_help),
    ("13-rules", rules),
]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "sections")
    figures = make_issue_figures()
    for name, build in SECTIONS:
        lines = build(figures)
        with open(os.path.join(out_dir, name + ".txt"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        _, (added, places) = layout.padding.popitem()
        print("%s: %d lines, longest %d, %d blank lines added in %d places"
              % (name, len(lines), max(len(l) for l in lines), added, places))


if __name__ == "__main__":
    main()
