"""Section five: one block per group of the month's chart, in chart order."""

from block_letters import picture
from chart_data import standings, movement, MONTH, YEAR
from group_notes import GROUPS
from group_quotes import QUOTES
from layout import PAD, fit, justify, leader

COLOURS = ["<CYAN>", "<PURPLE>", "<YELLOW>", "<GREEN>", "<RED>", "<BLUE>"]
NUMBERS = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
           "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
           "eighteen", "nineteen", "twenty"]


def in_words(n):
    return NUMBERS[n] if n < len(NUMBERS) else str(n)


def release_rows(items):
    rows = ["   Date       Release" + " " * 46 + "Points", "   " + "\u2500" * 70]
    for day, title, points, _ in items:
        rows.append("   %02d.%s.%s   %s" % (day, MONTH, YEAR, leader(title, "%4d" % points, 59)))
    rows.append("   " + "\u2500" * 70)
    return rows


def movement_sentence(group, move, position):
    if move == "new":
        return "They enter the monthly chart at number %d." % position
    if move == "=":
        return "That keeps them at number %d, the place they held last month." % position
    steps = int(move)
    word = in_words(abs(steps))
    place = "place" if abs(steps) == 1 else "places"
    if steps > 0:
        return "That lifts them %s %s to number %d." % (word, place, position)
    return "That costs them %s %s; they are number %d now." % (word, place, position)


def best_sentence(items):
    day, title, points, _ = max(items, key=lambda item: (item[2], -item[0]))
    firsts = sum(1 for item in items if item[3] == "first")
    text = "Their best release was %s on the %d%s with %d points" % (
        title, day, "th" if 10 <= day % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(day % 10, "th"),
        points)
    if firsts:
        text += ", and %s of their %d releases scored as first releases." % (in_words(firsts), len(items))
    else:
        text += "; none of their releases was the first of its game."
    return text


def extras_sentence(items):
    trained = sum(1 for item in items if "+" in item[1] and item[1].split("+")[-1][:1].isdigit())
    with_docs = sum(1 for item in items if "+" in item[1] and "D" in item[1].split("+")[-1])
    if trained == len(items):
        text = "Every release had a trainer"
    elif trained == 0:
        text = "None of their releases had a trainer"
    else:
        text = "%s of them had a trainer" % in_words(trained).capitalize()
    if with_docs == 0:
        return text + ", and none came with docs."
    return text + ", and %s came with docs." % in_words(with_docs)


def group_block(index, group, f, move, position, extra_note):
    members, board, note = GROUPS[group]
    items = f["releases"][group]
    total = f["month"][group]
    lines = ["<H6>", COLOURS[index % len(COLOURS)]] + picture(group) + ["", "<WHITE>"]
    lines += release_rows(items)
    lines += ["<YELLOW>", "   " + leader("%s in September: %d releases" % (group, len(items)), "%d points" % total, 70)]
    team = "   Members: %s  \u00b7  Home board: %s" % (members, board)
    assert len(team) <= 79, team
    lines += ["<GREY>", team, "<WHITE>"]
    text = " ".join([note, best_sentence(items), extras_sentence(items), movement_sentence(group, move, position)])
    if extra_note:
        text += " " + extra_note
    who, said = QUOTES[group]
    lines += justify(text) + ["<GREEN>", '   %s: "%s"' % (who, said), "", PAD]
    return lines


EXTRA = {
    "Vexmoor": "Their title screens still ask you to press <SPACE> in a font that only they can read.",
}


def group_release_stats(f):
    order = standings(f["month"], f["month_count"])
    moves = movement(order, standings(f["august"], f["august_count"]))
    lines = [""]
    for i, group in enumerate(order):
        lines += group_block(i, group, f, moves[group], i + 1, EXTRA.get(group, ""))
    lines += ["<H6>"]
    return fit(lines, 1531, "group release stats")
