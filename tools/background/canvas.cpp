// SPDX-License-Identifier: GPL-2.0-or-later
// The painter's picture: pixels, gradients, bevels, antialiased shapes, and its bitmap.
#include "tools/background/canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/common/bmp.h"

// Shapes are drawn into one shared row-major array, which canvas_bitmap finally flattens into
// bytes. Writes go through put_pixel, which drops coordinates outside the picture, so a shape may
// hang over an edge. Rectangle bounds are inclusive. Soft drawing goes through blend_pixel, which
// mixes with the colour already there, so the order of calls changes the result. Lines, triangles
// and arcs supply only a point test and a bounding box; cover_pixels does their sampling.
rgb canvas[canvas_width * canvas_height];  // painted by the elements in layout order, then written out

// Clamping comes before rounding, so the result stays within 0..255 even when mix is given a t
// outside 0..1.
static int32_t clamp_component(double value) { return static_cast<int32_t>(std::lrint(std::clamp(value, 0.0, 255.0))); }

rgb mix(rgb from, rgb to, double t) {
    return {clamp_component(from.red + (to.red - from.red) * t),
            clamp_component(from.green + (to.green - from.green) * t),
            clamp_component(from.blue + (to.blue - from.blue) * t)};
}

static bool inside(int32_t x, int32_t y) { return x >= 0 && x < canvas_width && y >= 0 && y < canvas_height; }

rgb pixel_at(int32_t x, int32_t y) { return inside(x, y) ? canvas[y * canvas_width + x] : rgb{0, 0, 0}; }

void put_pixel(int32_t x, int32_t y, rgb colour) {
    if (inside(x, y)) canvas[y * canvas_width + x] = colour;
}

// Alpha is capped at 1, and zero or less leaves the pixel alone. Blending 200 over 0 at 0.25 gives
// 50; a second pass gives 88, so overlapping strokes add up.
void blend_pixel(int32_t x, int32_t y, rgb colour, double alpha) {
    if (inside(x, y) && alpha > 0.0) put_pixel(x, y, mix(pixel_at(x, y), colour, std::min(alpha, 1.0)));
}

void fill_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb colour) {
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) put_pixel(x, y, colour);
}

void gradient_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb top, rgb bottom) {
    for (int32_t y = y0; y <= y1; ++y) {
        // Dividing by y1 - y0 lets the last row reach the bottom colour exactly: rows 10 to 14 get
        // t 0, 0.25, 0.5, 0.75 and 1. A single row takes the top colour instead of dividing by
        // zero.
        const double t = y1 > y0 ? static_cast<double>(y - y0) / (y1 - y0) : 0.0;
        fill_rect(x0, y, x1, y, mix(top, bottom, t));
    }
}

void shade_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb colour, double alpha) {
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) blend_pixel(x, y, colour, alpha);
}

void raised_edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb light, rgb dark, int32_t width) {
    for (int32_t i = 0; i < width; ++i) {
        // Rings step inward and fade: width 3 gives strengths 1, 2/3 and 1/3.
        const double strength = 1.0 - static_cast<double>(i) / width;
        // Upper and left sides first; the lower and right ones win at the corners they share.
        for (int32_t x = x0 + i; x <= x1 - i; ++x) blend_pixel(x, y0 + i, light, strength);
        for (int32_t y = y0 + i; y <= y1 - i; ++y) blend_pixel(x0 + i, y, light, strength * 0.8);
        for (int32_t x = x0 + i; x <= x1 - i; ++x) blend_pixel(x, y1 - i, dark, strength);
        // Starting one row down leaves the upper right corner to the light side.
        for (int32_t y = y0 + i + 1; y <= y1 - i; ++y) blend_pixel(x1 - i, y, dark, strength * 0.9);
    }
}

// The rings lie outside the given rectangle, so its interior is untouched; the nearest is at full
// strength.
void sunken_edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb light, rgb dark, int32_t width) {
    for (int32_t i = 1; i <= width; ++i) {
        const double strength = i == 1 ? 1.0 : 0.55;
        for (int32_t x = x0 - i; x <= x1 + i; ++x) blend_pixel(x, y0 - i, dark, strength);
        for (int32_t y = y0 - i; y <= y1 + i; ++y) blend_pixel(x0 - i, y, dark, strength);
        // The light sides start one pixel in, so the lower left and upper right corners stay dark.
        for (int32_t x = x0 - i + 1; x <= x1 + i; ++x) blend_pixel(x, y1 + i, light, strength);
        for (int32_t y = y0 - i + 1; y <= y1 + i; ++y) blend_pixel(x1 + i, y, light, strength);
    }
}

// Coverage of one pixel by a shape, from 4 x 4 samples.
template <typename inside_shape>
static void cover_pixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb colour, inside_shape shape) {
    for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) {
            int32_t hits = 0;
            // Samples sit at -0.375, -0.125, 0.125 and 0.375 around the integer coordinate, which
            // is therefore the pixel's centre. Four hits of 16 blend at 0.25.
            for (int32_t sy = 0; sy < 4; ++sy)
                for (int32_t sx = 0; sx < 4; ++sx)
                    if (shape(x - 0.375 + sx * 0.25, y - 0.375 + sy * 0.25)) ++hits;
            blend_pixel(x, y, colour, hits / 16.0);
        }
    }
}

void thick_line(double x0, double y0, double x1, double y1, double width, rgb colour) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // The lower limit avoids division by zero when both ends coincide; the line then becomes a
    // round dot.
    const double length_squared = std::max(dx * dx + dy * dy, 1e-9);
    const double half = width / 2.0;
    const auto near_segment = [&](double px, double py) {
        // Clamping t to the segment measures points beyond an end from that end, which rounds the
        // caps.
        const double t = std::clamp(((px - x0) * dx + (py - y0) * dy) / length_squared, 0.0, 1.0);
        const double ex = px - (x0 + t * dx);
        const double ey = py - (y0 + t * dy);
        return ex * ex + ey * ey <= half * half;
    };
    cover_pixels(static_cast<int32_t>(std::floor(std::min(x0, x1) - half - 1)),
                 static_cast<int32_t>(std::floor(std::min(y0, y1) - half - 1)),
                 static_cast<int32_t>(std::ceil(std::max(x0, x1) + half + 1)),
                 static_cast<int32_t>(std::ceil(std::max(y0, y1) + half + 1)), colour, near_segment);
}

void fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, rgb colour) {
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double turn = side(ax, ay, bx, by, cx, cy);
    const auto within = [&](double px, double py) {
        // Multiplying by the triangle's own turn makes the signs agree for either corner order.
        const double s1 = side(ax, ay, bx, by, px, py) * turn;
        const double s2 = side(bx, by, cx, cy, px, py) * turn;
        const double s3 = side(cx, cy, ax, ay, px, py) * turn;
        return s1 >= 0 && s2 >= 0 && s3 >= 0;
    };
    cover_pixels(static_cast<int32_t>(std::floor(std::min({ax, bx, cx}))),
                 static_cast<int32_t>(std::floor(std::min({ay, by, cy}))),
                 static_cast<int32_t>(std::ceil(std::max({ax, bx, cx}))),
                 static_cast<int32_t>(std::ceil(std::max({ay, by, cy}))), colour, within);
}

void ring_arc(double cx, double cy, double radius, double width, double from_angle, double to_angle, rgb colour) {
    const auto on_ring = [&](double px, double py) {
        const double distance = std::hypot(px - cx, py - cy);
        // Angles are radians in -pi..pi and grow clockwise on screen, since y runs down: 0 to pi/2
        // is the lower right quarter. An arc across the left-hand direction needs two calls.
        const double angle = std::atan2(py - cy, px - cx);
        return std::abs(distance - radius) <= width / 2.0 && angle >= from_angle && angle <= to_angle;
    };
    const double reach = radius + width;
    cover_pixels(static_cast<int32_t>(std::floor(cx - reach)), static_cast<int32_t>(std::floor(cy - reach)),
                 static_cast<int32_t>(std::ceil(cx + reach)), static_cast<int32_t>(std::ceil(cy + reach)), colour,
                 on_ring);
}

std::vector<uint8_t> canvas_bitmap() {
    bmp_picture picture{canvas_width, canvas_height, {}, {}};
    picture.pixels.reserve(canvas_width * canvas_height * 3);
    for (const rgb& colour : canvas) {
        // The casts keep only the low byte, so colours stored unblended must already be within
        // 0..255.
        picture.pixels.insert(
            picture.pixels.end(),
            {static_cast<uint8_t>(colour.red), static_cast<uint8_t>(colour.green), static_cast<uint8_t>(colour.blue)});
    }
    return bmp_file(picture);
}
