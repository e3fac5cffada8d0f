"""Block-letter pictures for the magazine's titles and group names, drawn in code page 437 shades."""

# Five rows per letter; '#' is ink. Letters are 4 wide unless they need more.
FONT = {
    'A': [".##.", "#..#", "####", "#..#", "#..#"],
    'B': ["###.", "#..#", "###.", "#..#", "###."],
    'C': [".###", "#...", "#...", "#...", ".###"],
    'D': ["###.", "#..#", "#..#", "#..#", "###."],
    'E': ["####", "#...", "###.", "#...", "####"],
    'F': ["####", "#...", "###.", "#...", "#..."],
    'G': [".###", "#...", "#.##", "#..#", ".###"],
    'H': ["#..#", "#..#", "####", "#..#", "#..#"],
    'I': ["###", ".#.", ".#.", ".#.", "###"],
    'J': ["..##", "...#", "...#", "#..#", ".##."],
    'K': ["#..#", "#.#.", "##..", "#.#.", "#..#"],
    'L': ["#...", "#...", "#...", "#...", "####"],
    'M': ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    'N': ["#..#", "##.#", "#.##", "#..#", "#..#"],
    'O': [".##.", "#..#", "#..#", "#..#", ".##."],
    'P': ["###.", "#..#", "###.", "#...", "#..."],
    'Q': [".##.", "#..#", "#..#", "#.##", ".###"],
    'R': ["###.", "#..#", "###.", "#.#.", "#..#"],
    'S': [".###", "#...", ".##.", "...#", "###."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#.."],
    'U': ["#..#", "#..#", "#..#", "#..#", ".##."],
    'V': ["#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'W': ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    'X': ["#..#", "#..#", ".##.", "#..#", "#..#"],
    'Y': ["#...#", ".#.#.", "..#..", "..#..", "..#.."],
    'Z': ["####", "...#", ".##.", "#...", "####"],
    '0': [".##.", "#.##", "##.#", "#..#", ".##."],
    '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["###.", "...#", ".##.", "#...", "####"],
    '3': ["###.", "...#", ".##.", "...#", "###."],
    '4': ["#..#", "#..#", "####", "...#", "...#"],
    '5': ["####", "#...", "###.", "...#", "###."],
    '6': [".##.", "#...", "###.", "#..#", ".##."],
    '7': ["####", "...#", "..#.", ".#..", ".#.."],
    '8': [".##.", "#..#", ".##.", "#..#", ".##."],
    '9': [".##.", "#..#", ".###", "...#", ".##."],
    '-': ["...", "...", "###", "...", "..."],
    '.': [".", ".", ".", ".", "#"],
    '!': ["#", "#", "#", ".", "#"],
    "'": ["#", "#", ".", ".", "."],
    ' ': ["..", "..", "..", "..", ".."],
}

INK = "\u2588"      # full block: the letters
FIELD = "\u2591"    # light shade: the ground they stand on inside the frame


def letter_grid(text):
    """The ink of one row of letters as a list of strings of '#' and '.'."""
    rows = [""] * 5
    for i, ch in enumerate(text.upper()):
        glyph = FONT[ch]
        for r in range(5):
            rows[r] += glyph[r] + ("." if i + 1 < len(text) else "")
    return rows


def picture(text, indent=None, width=76):
    """A block-letter picture of text: full-block letters on a light-shade field, framed by
    half blocks, split into word rows so no row passes width columns."""
    words = text.upper().split()
    rows, current = [], ""
    for word in words:
        trial = (current + " " + word).strip()
        if current and len(letter_grid(trial)[0]) + 6 > width:
            rows.append(current)
            current = word
        else:
            current = trial
    rows.append(current)
    body = []
    for row in rows:
        body += letter_grid(row)
    inner = max(len(line) for line in body)
    left = indent if indent is not None else max(2, (width - inner) // 2)
    top = " " * (left - 2) + "\u2584" * (inner + 4)
    bottom = " " * (left - 2) + "\u2580" * (inner + 4)
    field = [line.ljust(inner, ".").replace("#", INK).replace(".", FIELD) for line in body]
    sides = [" " * (left - 2) + "\u2590" + FIELD + line + FIELD + "\u258c" for line in field]
    return [top] + sides + [bottom]


if __name__ == "__main__":
    import sys
    for line in picture(" ".join(sys.argv[1:]) or "VELLORIX"):
        print(line)
