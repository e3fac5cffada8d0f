"""Line layout for the sections: justified prose, dot leaders, the shared opening, fitting to length."""

WIDTH = 79
PAD = object()   # a place where the fitter may put blank lines to reach a section's length
padding = {}     # per section name, the blank lines the fitter added


def justify(text, width=WIDTH):
    """Prose as lines beginning with one space and filled to width by widening the gaps
    between words from the left; the paragraph's last line stays ragged."""
    words = text.split()
    lines, current = [], []
    for word in words:
        if current and 1 + len(" ".join(current + [word])) > width:
            lines.append(current)
            current = [word]
        else:
            current.append(word)
    if current:
        lines.append(current)
    out = []
    for i, line in enumerate(lines):
        if i + 1 == len(lines) or len(line) == 1:
            out.append(" " + " ".join(line))
            continue
        gaps = len(line) - 1
        spare = width - 1 - len("".join(line))
        text_line = " "
        for j, word in enumerate(line):
            text_line += word
            if j < gaps:
                text_line += " " * (spare // gaps + (1 if j < spare % gaps else 0))
        out.append(text_line)
    return out


def paragraphs(*texts):
    """Several paragraphs, a blank line between them."""
    out = []
    for i, text in enumerate(texts):
        if i:
            out.append("")
        out += justify(text)
    return out


def leader(left, right, width):
    """left, a dot leader and right, exactly width columns."""
    dots = width - len(left) - len(right) - 2
    assert dots >= 2, (left, right)
    return left + " " + "." * dots + " " + right


def opening(tag, colour, title):
    """The opening shared by the chart and overview pages."""
    return ["", tag, colour, title, "", tag, "<WHITE>"]


def fit(lines, target, name):
    """Lines 1..target of a section, "<END>" last: blank lines fill the PAD places evenly."""
    body = [line for line in lines if line is not PAD]
    places = [i for i, line in enumerate(lines) if line is PAD]
    missing = target - 1 - len(body)
    if missing < 0 or (missing > 0 and not places):
        raise SystemExit("%s: %d lines, wanted %d" % (name, len(body) + 1, target))
    padding[name] = (missing, len(places))
    out, place = [], 0
    for line in lines:
        if line is PAD:
            share = missing // len(places) + (1 if place < missing % len(places) else 0)
            out += [""] * share
            place += 1
        else:
            out.append(line)
    return out + ["<END>"]
