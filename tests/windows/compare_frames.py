# SPDX-License-Identifier: GPL-2.0-or-later
"""The Windows program's frames against the desktop program's, pixel for pixel.

    python3 tests/windows/compare_frames.py DESKTOP_DIR WINDOWS_DIR SOURCE_DIR

Both folders hold the shots of the same steps (tests/web/desktop_frames.sh and
tests/windows/windows_frames.sh). The intro: its logo rows and its fixed bars, in a shot of each
side where the swinging bars do not cross the logo. The reader: each step's two shots a little
apart on each side; the pixels equal in both shots of both sides are those the clock leaves
alone, and they must be the same on both sides, over the whole frame but the panel's time row
and the ticker. Prints one line a check and ends with the count; status 1 when one fails.
"""
import os
import re
import subprocess
import sys

desktop_dir, windows_dir, source_dir = sys.argv[1:4]


def rgb_of(png):
    """The picture as bytes of 8-bit RGB, through ImageMagick, as the web check reads it."""
    raw = subprocess.run(['convert', png, '-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout
    size = subprocess.run(['convert', png, '-format', '%w %h', 'info:'], check=True, capture_output=True).stdout
    width, height = (int(v) for v in size.split())
    return width, height, raw


def pixel(picture, x, y):
    width, _, raw = picture
    i = (y * width + x) * 3
    return raw[i:i + 3]


def layout_rect(name):
    """A rectangle of gfx/screen_layout.h as (x, y, w, h): the numbers the program draws with."""
    text = open(os.path.join(source_dir, 'gfx/screen_layout.h')).read()
    found = re.search(r'\b%s = \{(\d+), (\d+), (\d+), (\d+)\}' % name, text)
    return tuple(int(v) for v in found.groups())


def layout_number(name):
    text = open(os.path.join(source_dir, 'gfx/screen_layout.h')).read()
    return int(re.search(r'\b%s = (\d+)' % name, text).group(1))


def rows(first, last):
    return (0, first, 800, last - first + 1)


def inside(rect, x, y):
    rx, ry, rw, rh = rect
    return rx <= x < rx + rw and ry <= y < ry + rh


# The intro's logo rows and the rows of its fixed red and blue bars with their lines
# (intro/scene.cpp); the swinging green bars cross the logo's rows for part of each swing.
logo_rows = rows(105, 169)
fixed_bar_rows = rows(390, 450)
wave_greens = {bytes([0x00, 0xAA, 0x00]), bytes([0x55, 0xDD, 0x55])}

# What the clock moves in the reader: the panel's time row and the ticker, left out.
panel_x, _, panel_w, _ = layout_rect('status_panel')
time_row = layout_number('panel_time_row')
tx, ty, tw, th = layout_rect('ticker_strip')
clock_regions = [(panel_x, time_row, panel_w + 1, 13), (tx, ty, tw + 1, th + 1)]

results = []


def expect(name, ok, detail=''):
    results.append(ok)
    print('%s %s%s' % ('ok  ' if ok else 'FAIL', name, ': ' + detail if detail else ''))


def points(rect):
    x0, y0, w, h = rect
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            yield x, y


def differing(a, b, rect):
    return sum(1 for x, y in points(rect) if pixel(a, x, y) != pixel(b, x, y))


def lit(p, rect):
    return sum(1 for x, y in points(rect) if pixel(p, x, y) != b'\0\0\0')


def wave_free(p):
    return all(pixel(p, x, y) not in wave_greens for x, y in points(logo_rows))


def intro_shots(folder):
    names = sorted((f for f in os.listdir(folder) if re.fullmatch(r'intro-\d+\.png', f)),
                   key=lambda f: int(re.search(r'\d+', f).group()))
    return [rgb_of(os.path.join(folder, f)) for f in names]


def compare_intro():
    desktop = next((p for p in intro_shots(desktop_dir) if wave_free(p)), None)
    windows = next((p for p in intro_shots(windows_dir) if wave_free(p)), None)
    if desktop is None or windows is None:
        expect('intro shots without the swinging bars over the logo', False,
               'desktop %s, windows %s' % (desktop is not None, windows is not None))
        return
    for name, region in (('the intro logo', logo_rows), ('the fixed bars', fixed_bar_rows)):
        n = differing(windows, desktop, region)
        expect('%s as on the desktop' % name, n == 0 and lit(desktop, region) > 1000, '%d differing pixels' % n)


def compare_step(step):
    d1, d2 = (rgb_of(os.path.join(desktop_dir, '%s-%s.png' % (step, s))) for s in 'ab')
    w1, w2 = (rgb_of(os.path.join(windows_dir, '%s-%s.png' % (step, s))) for s in 'ab')
    kept = differ = shown = 0
    for x, y in points((0, 0, 800, 600)):
        if any(inside(r, x, y) for r in clock_regions):
            continue
        d, w = pixel(d1, x, y), pixel(w1, x, y)
        if d != pixel(d2, x, y) or w != pixel(w2, x, y):
            continue
        kept += 1
        differ += d != w
        shown += d != b'\0\0\0'
    share = kept / (800 * 600)
    expect('%s: the frame as on the desktop' % step, share > 0.9 and differ == 0 and shown > 100000,
           'steady share %.3f, %d differing pixels' % (share, differ))
    return w1


compare_intro()
reader = compare_step('reader')
section = compare_step('section')
page_box = layout_rect('page_box')
n = differing(section, reader, page_box)
expect('the section button changed the page', n > 1000, '%d pixels changed' % n)
compare_step('wheel')
compare_step('wheel-back')
compare_step('search')
compare_step('search-closed')

failed = results.count(False)
print('frames: %d passed, %d failed' % (len(results) - failed, failed))
sys.exit(1 if failed else 0)
