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

INK = "\u2588"      # full block
SHADOW = "\u2591"   # light shade, the letters' shadow one cell down and right


def letter_grid(text):
    """The ink of one row of letters as a list of strings of '#' and '.'."""
    rows = [""] * 5
    for i, ch in enumerate(text.upper()):
        glyph = FONT[ch]
        for r in range(5):
            rows[r] += glyph[r] + ("." if i + 1 < len(text) else "")
    return rows


def shade(grid):
    """Ink as full blocks, with a shadow where ink lies up and left of an empty cell."""
    height = len(grid) + 1
    width = len(grid[0]) + 1
    ink = lambda r, c: 0 <= r < len(grid) and 0 <= c < len(grid[0]) and grid[r][c] == '#'
    out = []
    for r in range(height):
        row = ""
        for c in range(width):
            if ink(r, c):
                row += INK
            elif ink(r - 1, c - 1):
                row += SHADOW
            else:
                row += " "
        out.append(row.rstrip())
    return out


def picture(text, indent=None, width=76):
    """A block-letter picture of text, split into word rows so no row passes width columns,
    framed above and below by half-block rules."""
    words = text.upper().split()
    rows, current = [], ""
    for word in words:
        trial = (current + " " + word).strip()
        if current and len(letter_grid(trial)[0]) + 3 > width:
            rows.append(current)
            current = word
        else:
            current = trial
    rows.append(current)
    body = []
    for i, row in enumerate(rows):
        body += shade(letter_grid(row))
    inner = max(len(line) for line in body)
    left = indent if indent is not None else max(2, (width - inner) // 2)
    top = " " * (left - 2) + "\u2584" * (inner + 4)
    bottom = " " * (left - 2) + "\u2580" * (inner + 4)
    sides = [" " * (left - 2) + "\u2590 " + line.ljust(inner) + " \u258c" for line in body]
    return [top] + sides + [bottom]


if __name__ == "__main__":
    import sys
    for line in picture(" ".join(sys.argv[1:]) or "VELLORIX"):
        print(line)
