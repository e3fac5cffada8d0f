"""The Interface Help page and the Rules page."""

from block_letters import picture
from layout import PAD, fit, justify

HELP = [
    ("Choosing a section",
     "Move the pointer over one of the thirteen section buttons and press the left mouse button. "
     "The page closes with black stripes from the top and the bottom, and opens again with the "
     "section you chose. The name of the section is shown in the status panel."),
    ("Scrolling the page",
     "Hold the cursor up or cursor down key to move the page three pixels a frame. You can also "
     "press the arrow buttons beside the page, drag the scroll thumb, click above or below it, or "
     "turn the mouse wheel, which moves three lines for every notch."),
    ("The ticker",
     "The text along the bottom of the screen is the staff's message of the month. Press cursor "
     "left to slow it down, stop it or send it backwards, and cursor right to speed it up again. "
     "Each press changes its speed by one step."),
    ("Music",
     "The four tune buttons choose the reader's music. The tune starts from its beginning, and its "
     "title and composer appear in the status panel. The mute button switches the music off, and "
     "pressing it again starts the chosen tune once more."),
    ("The status panel",
     "The panel shows the issue, the section you are reading, the tune that plays and the time of "
     "day from the clock of your computer."),
    ("Leaving the magazine",
     "Press Escape or the quit button. The magazine ends at once and returns you to the desktop. "
     "It writes nothing and keeps nothing, so the next time you start it everything is as new."),
    ("The intro",
     "The intro plays when the magazine starts. Press Escape or the left mouse button to go on to "
     "the reader. Some people say there is more to the intro than meets the eye."),
]


def interface_help(f):
    lines = ["", "<H7>", "<CYAN>"] + picture("HELP") + ["<H7>", ""]
    for i, (caption, text) in enumerate(HELP):
        if i:
            lines += ["", "<H1>", ""]
        lines += ["<GREEN>", " \u25a0 " + caption, "<BLUE>"] + justify(text)
    lines += [PAD, "<H7>"]
    return fit(lines, 92, "interface help")


RULES = [
    ("What the chart counts", [
        "The chart counts releases of games for our machine that were spread on at least two "
        "public boards during the month. A release that appears on one board only is not counted "
        "until it reaches a second one.",
        "A release belongs to the group named in its intro or its info file. Releases made by two "
        "groups together are scored for both, each receiving the full points.",
        "Demos, music disks, utilities and magazines are not counted. They have charts of their own "
        "and they deserve them.",
    ]),
    ("How a release is scored", [
        "The first release of a game scores 30 points. The first release is the one whose upload to "
        "a public board has the earliest time in that board's log.",
        "Every later release of the same game scores 10 points, whatever it adds.",
        "A preview, a release of a game that is not finished and is marked as such by its makers, "
        "scores 12 points.",
        "A fix, a new version of a group's own release that repairs a fault, scores 6 points. A fix "
        "of another group's release scores as a later release.",
        "Each trainer option adds 2 points to a first or later release. An option that does not "
        "work adds nothing, and a trainer with a broken option costs the release its trainer "
        "points altogether.",
        "Docs add 4 points, and a high-score saver adds 3 points, to a first or later release.",
    ]),
    ("Release lists", [
        "Every group sends its release list by the fifth of the following month. A list names each "
        "release with its date, its title and the boards where it was first spread.",
        "Lists that arrive late go into the next issue. Points are never lost by a late list, only "
        "delayed.",
        "The chart staff check every list against the upload logs of at least two boards.",
    ]),
    ("Disputes", [
        "A group that disagrees with its points or with a first release writes to the chart staff "
        "before the next deadline, naming the releases and the boards concerned.",
        "The upload logs of the boards decide. Where the logs disagree, the log of the board that "
        "received the release first decides.",
        "The staff's answer is final for the issue it concerns. Corrections are printed in the "
        "next issue and the figures of every table are changed to match.",
    ]),
    ("The tables", [
        "The monthly chart ranks the groups by their points of the month. Where two groups have "
        "the same points, the one with fewer releases ranks higher; where those are equal too, "
        "the names decide in alphabetical order.",
        "The yearly chart adds the monthly points from January to the month of the issue. The "
        "all-time chart adds every month since October 2006.",
        "The move beside each group compares its place with its place in the previous issue. A "
        "group that was not in the previous table is marked as new.",
    ]),
    ("Conduct", [
        "The chart is kept by people who do it for fun. Be polite to them, and be polite to each "
        "other in the messages you send.",
        "Groups that threaten the staff or the sysops of the boards are left out of the chart for "
        "three months.",
        "Releases that carry a virus, delete files or damage disks are not counted, and the group "
        "loses the points of that whole month.",
    ]),
]


def rules(f):
    lines = ["", "<H13>", "<RED>"] + picture("RULES") + ["<H13>", "<WHITE>"]
    lines += justify("These are the rules by which THE VELLORIX keeps its charts. They are the "
                     "same for every group, and the staff follow them as strictly as anyone.")
    number = 0
    for heading, entries in RULES:
        lines += [PAD, "<H13>", "<YELLOW>", "   " + heading, "<H13>", "<WHITE>"]
        for entry in entries:
            number += 1
            text = justify(entry)
            lines += ["", " \u25a0 Rule %d" % number] + text
    lines += [PAD, "<H13>"]
    return fit(lines, 353, "rules")
