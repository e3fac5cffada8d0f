#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the first draft of the reader font's text source from the plain stroke shapes in
# author_font_shapes.py: box drawing, shades and blocks are made by rule, letters get their
# edges shaded by coverage. The text file it writes is the source the staff edit afterwards;
# running this again overwrites their edits.
# Usage: author_font.py OUTPUT.txt
import sys

from author_font_shapes import ACCENTED, ACCENTED_CAPITALS, ACCENTS, CEDILLA, SHAPES

W, H = 9, 12
PALETTE = [(0, 0, 0), (132, 130, 132), (84, 82, 84), (196, 194, 196),
           (28, 30, 28), (188, 190, 188), (100, 98, 68), (252, 254, 252)]
SYMBOLS = '.123456#'


def blank():
    return [[0] * W for _ in range(H)]


def from_rows(top, text):
    rows = text.split()
    cell = blank()
    for r, row in enumerate(rows):
        assert len(row) == W, (top, text, row)
        for x, ch in enumerate(row):
            cell[top + r][x] = 1 if ch == '#' else 0
    return cell


def shape(key):
    top, text = SHAPES[ord(key) if isinstance(key, str) and len(key) == 1 else key]
    return from_rows(top, text)


def overlay(cell, top, text):
    for r, row in enumerate(text.split()):
        for x, ch in enumerate(row):
            if ch == '#':
                cell[top + r][x] = 1
    return cell


def accented_small(base, accent):
    cell = shape(base)
    if accent == 'ring':
        return overlay(cell, 0, "...###... ..#...#.. ...###...")
    return overlay(cell, 1, ACCENTS[accent])


def accented_capital(base, accent, dropped_row):
    cell = shape(base)
    del cell[dropped_row]
    cell.insert(0, [0] * W)
    if accent == 'ring':
        return overlay(cell, 0, "...###... ..#...#.. ...###...")
    return overlay(cell, 0, ACCENTS[accent])


# Box drawing: (up, down, left, right), 0 none, 1 single, 2 double.
BOX = {
    179: (1, 1, 0, 0), 180: (1, 1, 1, 0), 181: (1, 1, 2, 0), 182: (2, 2, 1, 0), 183: (0, 2, 1, 0),
    184: (0, 1, 2, 0), 185: (2, 2, 2, 0), 186: (2, 2, 0, 0), 187: (0, 2, 2, 0), 188: (2, 0, 2, 0),
    189: (2, 0, 1, 0), 190: (1, 0, 2, 0), 191: (0, 1, 1, 0), 192: (1, 0, 0, 1), 193: (1, 0, 1, 1),
    194: (0, 1, 1, 1), 195: (1, 1, 0, 1), 196: (0, 0, 1, 1), 197: (1, 1, 1, 1), 198: (1, 1, 0, 2),
    199: (2, 2, 0, 1), 200: (2, 0, 0, 2), 201: (0, 2, 0, 2), 202: (2, 0, 2, 2), 203: (0, 2, 2, 2),
    204: (2, 2, 0, 2), 205: (0, 0, 2, 2), 206: (2, 2, 2, 2), 207: (1, 0, 2, 2), 208: (2, 0, 1, 1),
    209: (0, 1, 2, 2), 210: (0, 2, 1, 1), 211: (2, 0, 0, 1), 212: (1, 0, 0, 2), 213: (0, 1, 0, 2),
    214: (0, 2, 0, 1), 215: (2, 2, 1, 1), 216: (1, 1, 2, 2), 217: (1, 0, 1, 0), 218: (0, 1, 0, 1),
}
# Single lines run along column 4 and row 5; double lines along columns 3 and 5, rows 4 and 6.
SINGLE_X, SINGLE_Y = 4, 5


def arm_end(kind, near, far, centre, cross_kind, cross_through, opposite, side_present):
    """Where a line coming from the edge stops, as a coordinate along its own direction."""
    if kind == 1:
        if cross_kind == 2:
            return (near if not opposite else far) if cross_through else far
        return centre
    if cross_kind == 2:
        return near if side_present else far
    return centre


def box_glyph(arms):
    up, down, left, right = arms
    cell = blank()
    vertical, horizontal = max(up, down), max(left, right)
    v_through, h_through = up > 0 and down > 0, left > 0 and right > 0

    def line(along_y, at, start, end):
        for t in range(min(start, end), max(start, end) + 1):
            if along_y:
                cell[t][at] = 1
            else:
                cell[at][t] = 1

    # Per arm: its kind, direction, edge, near and far double line of the crossing pair (seen
    # from the arm's own edge: for the up arm the top double row is near), the opposite arm,
    # the crossing pair's kind and whether it runs through, the arm's single line, its double
    # lines each with the crossing arm on its side, and the crossing single line.
    for kind, along_y, edge, near, far, opposite, cross, through, single, doubles, meet in (
            (up, True, 0, 4, 6, down, horizontal, h_through, SINGLE_X, ((3, left), (5, right)), SINGLE_Y),
            (down, True, H - 1, 6, 4, up, horizontal, h_through, SINGLE_X, ((3, left), (5, right)), SINGLE_Y),
            (left, False, 0, 3, 5, right, vertical, v_through, SINGLE_Y, ((4, up), (6, down)), SINGLE_X),
            (right, False, W - 1, 5, 3, left, vertical, v_through, SINGLE_Y, ((4, up), (6, down)), SINGLE_X)):
        if kind == 1:
            line(along_y, single, edge, arm_end(1, near, far, meet, cross, through, opposite, False))
        elif kind == 2:
            for at, side in doubles:
                line(along_y, at, edge, arm_end(2, near, far, meet, cross, through, opposite, side > 0))
    return cell


def fill(value, x0=0, x1=W - 1, y0=0, y1=H - 1):
    cell = blank()
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            cell[y][x] = value
    return cell


def scale2x(img):
    h, w = len(img), len(img[0])

    def at(y, x):
        return img[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]

    out = [[0] * (w * 2) for _ in range(h * 2)]
    for y in range(h):
        for x in range(w):
            b, d, e, f, hh = at(y - 1, x), at(y, x - 1), at(y, x), at(y, x + 1), at(y + 1, x)
            e0 = d if (d == b and b != f and d != hh) else e
            e1 = f if (b == f and b != d and f != hh) else e
            e2 = d if (d == hh and d != b and hh != f) else e
            e3 = f if (hh == f and d != hh and b != f) else e
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e0, e1
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e2, e3
    return out


# Greys only: entry 6 has a warm tint that would colour the edges of every letter.
LUMA = sorted((0.2126 * r + 0.7152 * g + 0.0722 * b, v) for v, (r, g, b) in enumerate(PALETTE) if v != 6)
GAMMA = float(__import__("os").environ.get("FONT_GAMMA", "0.45"))


def nearest_value(level):
    return min(LUMA, key=lambda lv: abs(lv[0] - level))[1]


def shade(cell):
    """Edge shading: the strokes smoothed at four times the size, then each pixel's coverage
    taken as a grey of the palette. Ink stays 7; only empty pixels in the steps get a shade."""
    big = scale2x(scale2x(cell))
    out = blank()
    for y in range(H):
        for x in range(W):
            if cell[y][x]:
                out[y][x] = 7
                continue
            covered = sum(big[4 * y + j][4 * x + i] for j in range(4) for i in range(4))
            out[y][x] = nearest_value(252 * (covered / 16) ** GAMMA)
    return out


def build():
    glyphs = {}
    for code, value in SHAPES.items():
        if isinstance(code, int):
            glyphs[code] = shade(shape(code))
    for code, (base, accent) in ACCENTED.items():
        glyphs[code] = shade(accented_small(base, accent))
    for code, (base, accent, dropped) in ACCENTED_CAPITALS.items():
        glyphs[code] = shade(accented_capital(base, accent, dropped))
    glyphs[128] = shade(overlay(shape(67), 9, CEDILLA))
    glyphs[135] = shade(overlay(shape(99), 9, CEDILLA))
    for code, arms in BOX.items():
        glyphs[code] = [[7 * v for v in row] for row in box_glyph(arms)]
    glyphs[176], glyphs[177], glyphs[178] = fill(2), fill(1), fill(5)
    glyphs[219] = fill(7)
    glyphs[220] = fill(7, y0=6)
    glyphs[221] = fill(7, x1=3)
    glyphs[222] = fill(7, x0=4)
    glyphs[223] = fill(7, y1=5)
    glyphs[254] = [[7 * v for v in row] for row in shape(254)]  # a square keeps its corners
    glyphs[95] = [[7 * v for v in row] for row in shape(95)]    # underlines join across cells
    glyphs[32] = blank()
    glyphs[255] = blank()
    missing = [c for c in range(32, 256) if c not in glyphs]
    assert not missing, missing
    return glyphs


def name(code):
    if code == 32:
        return 'space'
    if code == 127:
        return '\u2302'
    if code == 255:
        return 'no-break space'
    return bytes([code]).decode('cp437')


def write(path, glyphs):
    lines = [
        '; The reader font: 9 x 12 cells of code page 437, glyphs 32..255.',
        '; Each glyph is "glyph CODE NAME" (the name is for the reader) and 12 rows of 9 pixels:',
        ";   '.' background (0), '1'..'6' edge shades, '#' the main stroke (7).",
        '; Capitals stand on rows 2..8, small letters on rows 4..8, descenders reach row 10.',
        '; Box-drawing lines run on column 4 and row 5 (single), columns 3 and 5, rows 4 and 6',
        '; (double), and reach the cell edge wherever they leave the cell.',
        '',
        '; Palette entries the pixel values name (red green blue).',
    ]
    for v, (r, g, b) in enumerate(PALETTE):
        lines.append(f'palette {v} {r} {g} {b}')
    for code in range(32, 256):
        lines.append('')
        lines.append(f'glyph {code} {name(code)}')
        for row in glyphs[code]:
            lines.append(''.join(SYMBOLS[v] for v in row))
    with open(path, 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')


USAGE = 'usage: author_font.py OUTPUT.txt'

if __name__ == '__main__':
    if sys.argv[1:] in (['--help'], ['-h']):
        print(USAGE + '\n\nWrites the first draft of the reader font source from the stroke shapes in\n'
              'author_font_shapes.py; running it again overwrites the staff\'s edits of OUTPUT.txt.')
        sys.exit(0)
    if len(sys.argv) != 2:
        print(USAGE + ' (see --help)', file=sys.stderr)
        sys.exit(2)
    write(sys.argv[1], build())
