"""The Interface Help page and the Rules page."""

from block_letters import picture
from layout import PAD, fit, justify
from rules_text import RULES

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
     "Press Escape or the quit button. The magazine ends at once and you are back at the desktop. "
     "It writes nothing and keeps nothing."),
    ("Keys at a glance",
     "Cursor up and cursor down scroll the page. Cursor left and cursor right change the speed "
     "of the ticker. Escape leaves the magazine. Everything else is done with the mouse."),
    ("Short sections",
     "Sections that fit on the page, such as the Group Of The Year, do not scroll."),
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
