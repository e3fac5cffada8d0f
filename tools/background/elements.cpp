// SPDX-License-Identifier: GPL-2.0-or-later
// Painting the layout's elements: backdrop, metal plates, recessed wells, bevelled buttons,
// icons, the scroll trough, the chrome logo and small captions.
#include "tools/background/elements.h"

#include <cmath>
#include <numbers>

#include "tools/background/label_font.h"

// Paints each kind of layout element straight onto the shared canvas, looking up its colours by
// name in layout_colours. A paint function works in layers: a fill or gradient first, then shading
// and edges, then labels or icons. Later layers cover or blend with what is already there, so the
// order of steps, and of elements, decides what is seen. The colours must be in the map and the
// label font loaded before the elements that use them are painted. Widths and heights are offsets
// to the last column and row, so w is one less than the number of columns.
std::map<std::string, rgb> layout_colours;  // set by the layout's colour lines, read by every element

// The layout checks these names before its first element. A name passed to named() but left out
// here would escape that check and end in an exception instead of a message.
const char* const element_colour_names[] = {
    "backdrop_top",  "backdrop_bottom", "backdrop_glint", "plate_rim",    "plate_light",  "plate_top",
    "plate_bottom",  "plate_dark",      "button_rim",     "button_light", "button_top",   "button_bottom",
    "button_dark",   "label",           "label_shadow",   "badge_top",    "badge_bottom", "badge_label",
    "alert_top",     "alert_bottom",    "icon",           "well_light",   "well_dark",    "trough_top",
    "trough_bottom", "trough_groove",   "chrome_top",     "chrome_high",  "chrome_low",   "chrome_bottom",
    "logo_rim",      "bar_low",         "bar_high",       "gold_top",     "gold_high",    "gold_low",
    "gold_bottom",
};
const int32_t element_colour_count = sizeof element_colour_names / sizeof element_colour_names[0];

// at() throws for an unknown name, where operator[] would quietly add a black entry.
static rgb named(const char* name) { return layout_colours.at(name); }

// A repeatable pseudo-random value in 0..1 for a pixel, for brushed-metal grain.
static double grain(int32_t x, int32_t y) {
    // Unsigned arithmetic wraps around by definition, so large products are fine and the same
    // pixel gets the same value on every run.
    uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    // The low 16 bits divided by their largest value, so both 0 and 1 can come out.
    return (v & 0xffffu) / 65535.0;
}

void paint_backdrop() {
    gradient_rect(0, 0, canvas_width - 1, canvas_height - 1, named("backdrop_top"), named("backdrop_bottom"));
    // Fine diagonal lines, the texture of a woven screen; they fade toward the bottom.
    for (int32_t y = 0; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x)
            if ((x + y) % 4 == 0) blend_pixel(x, y, named("backdrop_glint"), 0.22 * (1.0 - y / 900.0));
}

void paint_plate(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The last column, itself painted: x 10 with w 99 covers columns 10 to 109, a hundred of them.
    const int32_t x1 = x + w;
    const int32_t y1 = y + h;
    gradient_rect(x, y, x1, y1, named("plate_top"), named("plate_bottom"));
    // Brushed metal: each row a little lighter or darker, with a faint grain along it.
    for (int32_t r = y; r <= y1; ++r) {
        // The fixed column 7 gives the whole row one value; taking off 0.5 makes it as likely to
        // darken as to lighten.
        const double row_shade = grain(7, r) - 0.5;
        for (int32_t c = x; c <= x1; ++c) {
            // c / 3 lets three neighbouring columns share a grain value, drawing it out along the
            // row. The two parts reach at most 0.05 and 0.025, so no pixel is blended by more than
            // 0.075.
            const double shade = row_shade * 0.10 + (grain(c / 3, r) - 0.5) * 0.05;
            blend_pixel(c, r, shade > 0 ? rgb{255, 255, 255} : rgb{0, 0, 0}, std::abs(shade));
        }
    }
    // The bevel starts one pixel in, because the outermost pixel belongs to the rim painted next.
    raised_edge(x + 1, y + 1, x1 - 1, y1 - 1, named("plate_light"), named("plate_dark"), 3);
    fill_rect(x, y, x1, y, named("plate_rim"));
    fill_rect(x, y1, x1, y1, named("plate_rim"));
    fill_rect(x, y, x, y1, named("plate_rim"));
    fill_rect(x1, y, x1, y1, named("plate_rim"));
    // Rounded look: the four corner pixels take the colour behind the plate's rim.
    for (const int32_t cx : {x, x1})
        for (const int32_t cy : {y, y1}) blend_pixel(cx, cy, named("backdrop_bottom"), 0.7);
}

void paint_well(int32_t x, int32_t y, int32_t w, int32_t h, rgb top, rgb bottom) {
    // The edge lies outside the rectangle, so the well's full size is left for its gradient and
    // the recess takes two more pixels on each side.
    sunken_edge(x, y, x + w, y + h, named("well_light"), named("well_dark"), 2);
    gradient_rect(x, y, x + w, y + h, top, bottom);
}

// The raised face every button shares: dark rim, glossy gradient, one-pixel bevel.
static void paint_button_face(int32_t x, int32_t y, int32_t w, int32_t h, rgb top, rgb bottom) {
    const int32_t x1 = x + w;
    const int32_t y1 = y + h;
    // The whole rectangle gets the rim colour; the gradient, one pixel smaller on each side,
    // leaves it showing as a frame.
    fill_rect(x, y, x1, y1, named("button_rim"));
    gradient_rect(x + 1, y + 1, x1 - 1, y1 - 1, top, bottom);
    // Gloss: the upper half catches the light, fading toward the middle.
    const int32_t middle = y + (h + 1) / 2;
    // With y 0 and h 23 the middle is row 12: row 1 gets 0.16 * 11 / 12, about 0.147, and row 11
    // about 0.013. For h 0 the loop never starts, so the zero divisor is not reached.
    for (int32_t r = y + 1; r < middle; ++r)
        shade_rect(x + 1, r, x1 - 1, r, rgb{255, 255, 255}, 0.16 * (middle - r) / (middle - y));
    // Painted after the gloss, so the white does not wash over the bevel.
    raised_edge(x + 1, y + 1, x1 - 1, y1 - 1, named("button_light"), named("button_dark"), 1);
    for (const int32_t cx : {x, x1})
        for (const int32_t cy : {y, y1}) blend_pixel(cx, cy, named("plate_top"), 0.5);
}

static void paint_shadowed_label(int32_t x, int32_t y, const std::string& text, rgb colour) {
    // The shadow goes first, so the letters cover it where the two overlap.
    draw_label(x + 1, y + 1, text, named("label_shadow"));
    draw_label(x, y, text, colour);
}

// Centres the capitals, not the full glyph, so labels with and without descenders share a
// baseline. For h 20 the 21 rows leave 7 above and 7 below.
static int32_t label_top(int32_t y, int32_t h) { return y + (h + 1 - label_cap_height) / 2; }

// A numbered label starts at column 27 and keeps 3 columns free at the right, hence 30; a plain
// one keeps 2 on each side. With w 99 that gives 70 and 96 pixels. The 27 is set in
// paint_section_button and must change together with this.
int32_t button_label_room(int32_t w, bool numbered) { return numbered ? w + 1 - 30 : w + 1 - 4; }

void paint_button(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label) {
    paint_button_face(x, y, w, h, named("button_top"), named("button_bottom"));
    // The last + 1 rounds an odd remainder up: a 51-pixel label on 100 columns gets 25 on the left
    // and 24 on the right.
    const int32_t left = x + (w + 1 - label_width(label) + 1) / 2;
    paint_shadowed_label(left, label_top(y, h), label, named("label"));
}

void paint_section_button(int32_t x, int32_t y, int32_t w, int32_t h, int32_t number, const std::string& label) {
    paint_button_face(x, y, w, h, named("button_top"), named("button_bottom"));
    // The section's number sits in a small recessed badge at the left end.
    const int32_t bx0 = x + 3;
    const int32_t bx1 = x + 20;
    fill_rect(bx0, y + 3, bx1, y + h - 3, named("button_rim"));
    gradient_rect(bx0 + 1, y + 4, bx1 - 1, y + h - 4, named("badge_top"), named("badge_bottom"));
    // Replaces the lower side of the badge's dark frame with light, as if the recess caught it
    // there.
    fill_rect(bx0 + 1, y + h - 3, bx1, y + h - 3, named("button_light"));
    const std::string digits = std::to_string(number);
    // The badge is 18 columns wide. A digit 5 wide leaves 13, and rounding up puts 7 of them on
    // the left.
    draw_label(bx0 + (bx1 - bx0 + 2 - label_width(digits)) / 2, label_top(y, h), digits, named("badge_label"));
    paint_shadowed_label(x + 27, label_top(y, h), label, named("label"));
}

static void paint_cross(double cx, double cy, double reach, rgb ink) {
    // The factor 0.78 makes the cross wider than tall: a reach of 4.2 goes about 3.3 up and down.
    thick_line(cx - reach, cy - reach * 0.78, cx + reach, cy + reach * 0.78, 2.4, ink);
    thick_line(cx - reach, cy + reach * 0.78, cx + reach, cy - reach * 0.78, 2.4, ink);
}

static void paint_speaker(double cx, double cy, rgb ink) {
    // fill_rect takes whole pixels, so a half-pixel centre such as 10.5 is cut to 10 for the box,
    // while the cone and arcs keep the fraction.
    fill_rect(static_cast<int32_t>(cx) - 6, static_cast<int32_t>(cy) - 2, static_cast<int32_t>(cx) - 4,
              static_cast<int32_t>(cy) + 2, ink);
    fill_triangle(cx - 4.5, cy - 0.5, cx + 0.5, cy - 5.5, cx + 0.5, cy + 5.5, ink);
    // The first triangle runs to a point on the upper left; this one fills the wedge below it, so
    // the cone meets the box with a blunt end.
    fill_triangle(cx - 4.5, cy + 0.5, cx - 4.5, cy - 0.5, cx + 0.5, cy + 5.5, ink);
    const double pi = std::numbers::pi;
    ring_arc(cx + 0.5, cy, 3.6, 1.3, -pi / 3, pi / 3, ink);
    ring_arc(cx + 0.5, cy, 6.6, 1.3, -pi / 3, pi / 3, ink);
}

void paint_icon_button(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& icon) {
    const bool alert = icon == "cross" || icon == "speaker";
    paint_button_face(x, y, w, h, named(alert ? "alert_top" : "button_top"),
                      named(alert ? "alert_bottom" : "button_bottom"));
    // Dividing by 2.0 keeps the half: 24 columns (w 23) have their centre at 11.5, between columns
    // 11 and 12.
    const double cx = x + w / 2.0;
    const double cy = y + h / 2.0;
    const rgb ink = named("icon");
    const rgb shadow = named("label_shadow");
    if (icon == "cross") {
        paint_cross(cx + 1, cy + 1, 4.2, shadow);
        paint_cross(cx, cy, 4.2, ink);
    } else if (icon == "speaker") {
        paint_speaker(cx + 1, cy + 1, shadow);
        paint_speaker(cx, cy, ink);
    } else {
        // Rows grow downward, so a negative tip puts the point above the centre and the base below
        // it. Every name but "up" ends here as a down arrow, so the layout checks the names
        // beforehand.
        const double tip = icon == "up" ? -3.6 : 3.6;
        fill_triangle(cx - 4.5 + 1, cy - tip + 1, cx + 4.5 + 1, cy - tip + 1, cx + 1, cy + tip + 1, shadow);
        fill_triangle(cx - 4.5, cy - tip, cx + 4.5, cy - tip, cx, cy + tip, ink);
    }
}

void paint_trough(int32_t x, int32_t y, int32_t w, int32_t h) {
    sunken_edge(x, y, x + w, y + h, named("well_light"), named("well_dark"), 1);
    // Dark in the middle, lighter at the sides: a rounded channel the thumb runs in.
    for (int32_t c = x; c <= x + w; ++c) {
        // Distance from the centre line, 1 at both sides and 0 in the middle: for w 14 the fourth
        // column gives 4 / 7, about 0.57.
        const double across = std::abs((c - x) - w / 2.0) / (w / 2.0);
        const rgb top = mix(named("trough_top"), named("trough_groove"), across * 0.6);
        const rgb bottom = mix(named("trough_bottom"), named("trough_groove"), across * 0.6);
        gradient_rect(c, y, c, y + h, top, bottom);
    }
    // Grip lines on every sixth row, kept six rows from both ends: h 60 gives nine of them.
    for (int32_t r = y + 6; r <= y + h - 6; r += 6) fill_rect(x + 4, r, x + w - 4, r, named("trough_groove"));
}

void paint_grille(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Holes are 2 x 2 pixels on a pitch of 4; the + 1 in both loop conditions keeps a hole from
    // being cut at the last row or column.
    for (int32_t r = y; r + 1 <= y + h; r += 4) {
        const int32_t shift = ((r - y) / 4) % 2 * 2;  // staggered rows, like a speaker cover
        for (int32_t c = x + shift; c + 1 <= x + w; c += 4) {
            fill_rect(c, r, c + 1, r + 1, named("well_dark"));
            blend_pixel(c + 2, r + 1, named("plate_light"), 0.5);
            blend_pixel(c + 1, r + 2, named("plate_light"), 0.5);
        }
    }
}

void paint_bars(int32_t x, int32_t y, int32_t w, int32_t h) {
    // A frozen level meter: bars of assorted heights, green at the foot and warm at the top.
    const int32_t heights[] = {5, 9, 13, 8, 11, 6, 10, 4};
    int32_t c = x;
    // Bars are three columns wide with one between them, and a bar that would not fit whole is
    // left out.
    for (int32_t i = 0; c + 2 <= x + w; ++i, c += 4) {
        // The heights are scaled so that 13, the tallest, fills the full h + 1 rows: with h 25, a
        // height of 5 gives 10 rows.
        const int32_t level = std::min(heights[i % 8] * (h + 1) / 13, h + 1);
        // r counts up from the foot, and stepping by two leaves a gap row between the segments.
        for (int32_t r = 0; r < h + 1; r += 2) {
            const bool lit = r < level;
            const rgb colour = mix(named("bar_low"), named("bar_high"), static_cast<double>(r) / h);
            // Segments above the level keep 18 percent of their colour, so the unlit part of the
            // meter stays faintly visible.
            fill_rect(c, y + h - r, c + 2, y + h - r, lit ? colour : mix(colour, named("well_dark"), 0.82));
        }
    }
}

void paint_logo(int32_t x, int32_t y, bool gold, const std::string& text) {
    const std::vector<std::vector<uint8_t>> mask = label_mask(text, 3);
    // The mask is 27 rows deep, but only the 21 down to the baseline are painted, so descenders do
    // not show in a logo.
    const int32_t rows = label_cap_height * 3;
    const int32_t cols = static_cast<int32_t>(mask[0].size());
    // Positions outside the mask count as blank, so the loops below can look one pixel past every
    // side without checks of their own.
    const auto ink = [&](int32_t c, int32_t r) {
        return c >= 0 && r >= 0 && c < cols && r < rows && mask[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0;
    };
    // Drop shadow, then a dark rim one pixel around every stroke, then the chrome fill.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            if (ink(c, r)) blend_pixel(x + c + 3, y + r + 3, rgb{0, 0, 0}, 0.6);
    // Runs from -1 to one past the end, because the rim of a stroke at the mask's border lies
    // outside the mask. Only the four direct neighbours count, so the rim does not fill diagonal
    // corners.
    for (int32_t r = -1; r <= rows; ++r)
        for (int32_t c = -1; c <= cols; ++c)
            if (!ink(c, r) && (ink(c - 1, r) || ink(c + 1, r) || ink(c, r - 1) || ink(c, r + 1)))
                put_pixel(x + c, y + r, named("logo_rim"));
    const double horizon = 0.52;
    for (int32_t r = 0; r < rows; ++r) {
        // With 21 rows t moves in steps of 0.05: row 10 at 0.50 still belongs to the upper blend
        // and row 11 at 0.55 starts the lower one. The jump in colour between them is the horizon.
        const double t = static_cast<double>(r) / (rows - 1);
        const rgb colour =
            t < horizon
                ? mix(named(gold ? "gold_top" : "chrome_top"), named(gold ? "gold_high" : "chrome_high"), t / horizon)
                : mix(named(gold ? "gold_low" : "chrome_low"), named(gold ? "gold_bottom" : "chrome_bottom"),
                      (t - horizon) / (1 - horizon));
        for (int32_t c = 0; c < cols; ++c) {
            if (!ink(c, r)) continue;
            // Strokes catch a highlight on their upper-left edge.
            const bool edge = !ink(c - 1, r) || !ink(c, r - 1);
            put_pixel(x + c, y + r, edge ? mix(colour, rgb{255, 255, 255}, 0.45) : colour);
        }
    }
}

void paint_text(int32_t x, int32_t y, rgb colour, const std::string& text) { paint_shadowed_label(x, y, text, colour); }
