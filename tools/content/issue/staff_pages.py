"""The staff's own pages: the editorial with tunes and credits, the all-time overview, help, rules."""

from block_letters import picture
from chart_data import standings
from layout import PAD, fit, justify, opening, paragraphs

# The four reader tunes as the status panel names them.
TUNES = [
    ("Tin Roof Serenade", "Saffron Jay"),
    ("Lighthouse Keeper's Waltz", "Wobblefrog"),
    ("Night Ferry to Vell", "Lintel"),
    ("Rainy Tuesday Shuffle", "Mothwing"),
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


def editorial(f):
    order = standings(f["month"], f["month_count"])
    lines = ["", "<H13>", "<CYAN>"] + picture("VELLORIX") + [TITLE_RULE, "<H13>", "<YELLOW>"]
    lines += welcome_frame() + ["<WHITE>", ""]
    lines += paragraphs(
        "Welcome to issue 25 of THE VELLORIX, the monthly chart of our little scene. Twenty-five "
        "issues: when we started two years ago with a text file and a borrowed intro, none of us "
        "thought we would get this far. Thank you to everyone who sent us release lists, "
        "corrections, complaints and the occasional cake.",
        "This issue covers the releases of September 2008. It was a busy month: %d releases by "
        "thirty-five groups were scored, and three groups appear in the chart for the first time. "
        "%s are group of the month once more, and you can read about them in the Group Of The "
        "Month page and in this month's interview with Crumpet." % (sum(f["month_count"].values()), order[0]),
        "A few things have changed behind the scenes. The chart is now kept by Bramblecat alone, "
        "since Loamwise has left the staff to spend more time on his own group. We thank him for "
        "two years of counting points at three in the morning. Bramblecat asks every group to send "
        "its release list by the fifth of the month; lists that arrive later go into the next issue.",
        "The reader itself is new as well. Quodlibet rewrote most of it over the summer, so the "
        "pages scroll smoothly now, the menu remembers nothing it should not, and the ticker at the "
        "bottom can be slowed down, stopped or turned round with the cursor keys. The Interface "
        "Help page explains every button.",
        "We have also tidied the rules. Nothing about the scoring has changed, but the wording is "
        "clearer and the section on disputes is new. Please read it before you send us an angry "
        "message about a first release; most of those messages are answered there.",
        "As always, THE VELLORIX is free. Spread it to every board you call, but spread it as it "
        "is: do not add intros, do not pack it again and do not change a single line of it.",
        "Enjoy the issue, and see you in November.")
    lines += ["", "<H3>", "<YELLOW>", "                         \u25a0 The Music of This Issue \u25a0", "<WHITE>", ""]
    notes = [
        "The first tune plays when the reader starts. Saffron Jay wrote it on a rainy weekend "
        "and says it is about the sound of rain on a shed roof, which explains the drums.",
        "A slow waltz with a bass line that takes its time. Wobblefrog sent it with the note "
        "that it should be played late at night, so we made it the second tune.",
        "Lintel's tune is the longest of the four and the one the staff argued about most. "
        "Half of us think the middle part is the best thing he has written.",
        "Mothwing's shuffle is short and cheerful and loops without a seam. It is the tune to "
        "read the rules to.",
    ]
    for i, (title, composer) in enumerate(TUNES):
        lines += ["<GREEN>", ' Tune %d: "%s" by %s' % (i + 1, title, composer), "<WHITE>"]
        lines += justify(notes[i]) + [""]
    lines += ["<H3>", "<YELLOW>", "                            \u25a0 Credits \u25a0", "<WHITE>"]
    credits = [
        ("Editor", "Ferrule", "the editorial, the overviews and the last word"),
        ("Charts", "Bramblecat", "release lists, points and the tables"),
        ("Code", "Quodlibet", "the reader and the intro"),
        ("Graphics", "Marzipan", "the logo, the background and the buttons"),
        ("Interviews", "Tuppence", "questions, questions, questions"),
        ("Music", "Saffron Jay, Wobblefrog, Lintel, Mothwing", "the four reader tunes"),
        ("Intro tune", "Quodlibet", "three voices, no mercy"),
        ("Proofreading", "Ferrule and Tuppence", "every mistake you find is theirs"),
    ]
    for i, (role, who, what) in enumerate(credits):
        lines += ["", "   %-14s %s" % (role, who), "   %-14s %s" % ("", what), ""]
        if i + 1 < len(credits):
            lines.append("<H3>")
    lines += [PAD, "<H13>"]
    return fit(lines, 264, "editorial")


MILESTONES = [
    ("14.10.06", "Quillmarsh", "Pillbox Pete +4, the first release ever scored"),
    ("02.11.06", "Glintwick", "the first trainer with ten options"),
    ("23.12.06", "Copper Heron", "the first release with a high-score saver"),
    ("30.04.07", "Brassfinch", "the best single month so far, 61 releases"),
    ("11.08.07", "Vexmoor", "the first dispute settled by upload logs"),
    ("01.01.08", "Saltgrove", "a release at one minute past midnight"),
    ("19.09.08", "Quillmarsh", "the release with the longest title in the chart"),
]


def alltime_overview(f):
    order = standings(f["alltime"], f["alltime_count"])
    lines = opening("<H5>", "<BLUE>", "                     \u25a0 Two Years of Charts \u25a0")
    lines += paragraphs(
        "The all-time chart counts every scored release since the first issue in October 2006. "
        "%d groups have scored in that time, from the giants at the top with thousands of points "
        "to the many groups that released one or two games and were never heard of again."
        % len(order),
        "%s lead the all-time chart with %d points from %d releases. %s follow with %d points, and "
        "the two have swapped places four times in two years. They are the only groups with more "
        "than ten thousand points, and the gap to third place is wider than the gap between them."
        % (order[0], f["alltime"][order[0]], f["alltime_count"][order[0]], order[1],
           f["alltime"][order[1]]),
        "Most of the top twenty have been active since the very first issue. That is the real "
        "story of this chart: the scene is small, and the groups that carry it have carried it "
        "for a long time. The newcomers of this month will need years to reach them.",
        "Below are a few dates from the history of the chart that the staff like to remember.")
    lines += ["<GREY>", ""]
    for date, group, what in MILESTONES:
        lines.append("   %s   %-14s %s" % (date, group, what))
    lines += ["", "<WHITE>"]
    lines += paragraphs(
        "If you have a date that belongs on this list, send it to Bramblecat with the release it "
        "belongs to.")
    lines += [PAD, "<H5>"]
    return fit(lines, 86, "all-time overview")
