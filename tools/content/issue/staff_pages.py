"""The staff's own pages: the editorial with tunes and credits, the all-time overview, help, rules."""

from block_letters import picture
from chart_data import standings
from editorial_text import BOARDS, CLOSING, GUIDE, LETTER, LETTERS, LOOKING_BACK, NEWS, TUNE_NOTES
from layout import PAD, fit, justify, opening, paragraphs

# The four reader tunes as the status panel names them (the tune table sets the same).
TUNES = [
    ("Brighter Than Tuesday", "Quillfen"),
    ("Amber Tide Hours", "Mossbelle"),
    ("Steelpulse Corridor", "Tindervolt"),
    ("Pocket Comet", "Bleepwick"),
]


def welcome_frame():
    inner = " \u2666 WELCOME TO ISSUE 25 OF THE VELLORIX \u2666 "
    width = len(inner)
    left = " " * ((79 - width - 2) // 2)
    return [left + "\u2554" + "\u2550" * width + "\u2557",
            left + "\u2551" + inner + "\u2551",
            left + "\u255a" + "\u2550" * width + "\u255d"]


# The shaded rule under the title picture runs two columns past the page edge on purpose:
# the page box cuts it off, so its fade never shows a hard end inside the page.
TITLE_RULE = " " + ("\u2591\u2592\u2593\u2588\u2593\u2592" * 14)[:81]


def caption(text):
    """A heading of the editorial: a red fading rule, then the text in yellow."""
    return ["", "<H3>", "<YELLOW>", " " * ((79 - len(text) - 4) // 2) + "\u25a0 " + text + " \u25a0", "<WHITE>", ""]


def editorial(f):
    order = standings(f["month"], f["month_count"])
    lines = ["", "<H13>", "<CYAN>"] + picture("VELLORIX") + [TITLE_RULE, "<H13>", "<YELLOW>"]
    lines += welcome_frame() + ["<WHITE>", ""]
    figures = {"releases": sum(f["month_count"].values()), "top": order[0]}
    lines += paragraphs(*[text % figures if "%(" in text else text for text in LETTER])
    lines += caption("News From the Scene")
    for i, (title, text) in enumerate(NEWS):
        lines += (["<GREEN>", " " + title, "<WHITE>"] + justify(text) + [""])
    lines += caption("Letters")
    for sender, letter, answer in LETTERS:
        lines += ["<GREEN>", " " + sender + ":", "<BLUE>"] + justify(letter)
        lines += ["<WHITE>"] + justify(answer) + [""]
    lines += caption("In This Issue")
    for name, what in GUIDE:
        lines.append("   \u00b7 %-20s %s" % (name, what))
    lines += caption("Twenty-Five Issues")
    assert sum(f["alltime_count"].values()) > 12000
    lines += paragraphs(*LOOKING_BACK)
    lines += caption("The Music of This Issue")
    for i, (title, composer) in enumerate(TUNES):
        lines += ["<GREEN>", ' Tune %d: "%s" by %s' % (i + 1, title, composer), "<WHITE>"]
        lines += justify(TUNE_NOTES[i]) + [""]
    lines += caption("Where to Find Us")
    lines += justify("Release lists, letters and complaints reach us on any of these boards. "
                     "Leave a message for Bramblecat, Ferrule or Tuppence.") + [""]
    for board, sysop, number, hours in BOARDS:
        # A no-break space keeps the area code with its number when the text is rewrapped.
        lines.append("   %-17s %-9s %-16s %s" % (board, sysop, number.replace(" ", "\u00a0"), hours))
    lines += caption("Credits")
    for i, (role, who, what) in enumerate(CREDITS):
        lines += ["   %-14s %s" % (role, who), "   %-14s %s" % ("", what)]
        lines += ["", "<H3>", ""] if i + 1 < len(CREDITS) else []
    lines += ["", "<WHITE>"] + paragraphs(*CLOSING) + [PAD, "<H13>"]
    return fit(lines, 264, "editorial")


CREDITS = [
    ("Editor", "Ferrule", "the editorial, the overviews and the last word"),
    ("Charts", "Bramblecat", "release lists, points and the tables"),
    ("Code", "Quodlibet", "the reader and the intro"),
    ("Graphics", "Marzipan", "the logo, the background and the buttons"),
    ("Interviews", "Tuppence", "questions, questions, questions"),
    ("Music", "Quillfen, Mossbelle, Tindervolt, Bleepwick", "the four reader tunes"),
    ("Intro tune", "Quodlibet", "three voices, no mercy"),
    ("Proofreading", "Ferrule and Tuppence", "every mistake you find is theirs"),
]


# Dates from the chart's history, with the release each one belongs to.
MILESTONES = [
    ("14.10.06", "Quillmarsh", "Pillbox Pete +4", "the first release ever scored"),
    ("02.11.06", "Glintwick", "Castle Mildew +9", "the first nine-option trainer"),
    ("23.12.06", "Copper Heron", "Sky Plumber +2H", "the first high-score saver"),
    ("31.12.06", "Vexmoor", "Eelgrass +3D", "the last release of 2006"),
    ("20.01.07", "Orrery Crew", "Goblin Tax Office +2", "the first joint release"),
    ("17.02.07", "Mirefox", "Lantern Lake +D", "docs with a hand-drawn map"),
    ("30.04.07", "Brassfinch", "Bellhop Panic +5", "three firsts in one day"),
    ("11.08.07", "Vexmoor", "Cinder Alley +6", "the first dispute and its logs"),
    ("08.09.07", "Saltgrove", "Kilnworks", "two firsts in the same minute"),
    ("13.10.07", "Velvet Anvil", "Mothball Mansion +4D", "twelve pages of docs"),
    ("24.11.07", "Nightjar Ink", "Oxbow Raiders +8D", "out at 04.58 in the morning"),
    ("01.01.08", "Saltgrove", "Eelgrass II +4", "the first release of 2008"),
    ("14.03.08", "Glintwick", "Hopscotch 3000 +8DH", "the best score of 2008"),
    ("27.04.08", "Thimblecrack", "Yodel Pass +8", "a trainer for both players"),
    ("02.05.08", "Quillmarsh", "Dredge Runner +6D", "their four hundredth release"),
    ("19.08.08", "Hollyquay", "Frogmarch Deluxe +5", "the old number's last upload"),
    ("02.09.08", "Quillmarsh", "Mop Knight +6D", "the best release of this month"),
]


def alltime_overview(f):
    order = standings(f["alltime"], f["alltime_count"])
    first, second, third = order[0], order[1], order[2]
    assert f["alltime"][first] > 10000 > f["alltime"][second]
    lines = opening("<H5>", "<BLUE>", "                     \u25a0 Two Years of Charts \u25a0")
    lines += paragraphs(
        "The all-time chart counts every scored release since the first issue in October 2006. "
        "%d groups have scored in that time, from the giants at the top with thousands of points "
        "to the many groups that released one or two games and were never heard of again."
        % len(order),
        "%s lead the all-time chart with %d points from %d releases, the only group past ten "
        "thousand. %s follow with %d points and %s with %d. Between them the top three hold "
        "almost a tenth of all the points ever scored in this chart."
        % (first, f["alltime"][first], f["alltime_count"][first], second, f["alltime"][second],
           third, f["alltime"][third]),
        "Most of the top twenty have been active since the very first issue. That is the real "
        "story of this chart: the scene is small, and the groups that carry it have carried it "
        "for a long time. Tallowmere, the newcomers of this month, start at number %d with one "
        "month of releases behind them; at this month's pace they would need another year to "
        "reach the top ten." % (order.index("Tallowmere") + 1),
        "Further down the table are many names that newer readers will not know. Some of those "
        "groups split, some joined others, and some simply stopped when their members found jobs, "
        "families or other hobbies. Their points stay in the chart, and so do they.",
        "The race to watch is the one for fourth place, where %s and %s are %d points "
        "apart after two years of releases. Either of them could pass %s with a strong winter, "
        "though %s have not missed a month since the chart began."
        % (order[3], order[4], f["alltime"][order[3]] - f["alltime"][order[4]], third, third),
        "Below are some dates from the history of the chart that the staff like to remember, "
        "each with the release it belongs to.")
    assert sum(f["alltime"][g] for g in order[:3]) * 12 > sum(f["alltime"].values())
    assert sum(f["alltime"][g] for g in order[:3]) * 9 < sum(f["alltime"].values())
    lines += ["<GREY>", "", "   Date      Group         Release               Why we remember it",
              "   " + "\u2500" * 74]
    for date, group, title, why in MILESTONES:
        lines.append("   %s  %-13s %-21s %s" % (date, group, title, why))
        assert len(lines[-1]) <= 79, lines[-1]
    lines += ["<WHITE>", ""]
    assert sum(1 for g in order if f["alltime"][g] < 1000) > 60
    lines += paragraphs(
        "A word on the groups behind the leaders. %s were the first group to reach a thousand "
        "points, in the chart's third month, and they have never been out of the top three since. "
        "%s started as a trio of friends from one school and grew into the busiest small group "
        "of the scene. %s and %s have swapped places more often than anyone else in the table, "
        "and neither will admit to counting." % (second, third, order[3], order[4]),
        "At the other end of the table, more than sixty groups have fewer than a thousand points. "
        "Some of them scored only once. We keep every one of them in the chart, because every "
        "one of them was part of the scene for a while, and because some of them may come back. "
        "Gravelmouth did, this month, after a summer away.",
        "Some of the dates above were hard to pin down. The boards of 2006 kept their logs on "
        "paper as often as on disk, and more than one sysop had to search his loft for us. Where "
        "two logs disagreed we took the earlier date, as the rules say.",
        "If you have a date that belongs on this list, send it to Bramblecat with the release it "
        "belongs to and the board where it was first spread. The best ones go into the next "
        "anniversary issue.")
    lines += [PAD, "<H5>"]
    return fit(lines, 86, "all-time overview")
