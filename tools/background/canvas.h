// SPDX-License-Identifier: GPL-2.0-or-later
// The painter's 800 x 600 picture and the drawing steps every element of the layout is made of.
#pragma once
#include <cstdint>
#include <vector>

constexpr int32_t canvas_width = 800;
constexpr int32_t canvas_height = 600;

// A colour with 8-bit components.
struct rgb {
    int32_t red;
    int32_t green;
    int32_t blue;
};

extern rgb canvas[canvas_width * canvas_height];  // the picture being painted, row 0 at the top

rgb mix(rgb from, rgb to, double t);  // t 0 gives from, 1 gives to
rgb pixel_at(int32_t x, int32_t y);
void put_pixel(int32_t x, int32_t y, rgb colour);  // outside the picture: ignored
void blend_pixel(int32_t x, int32_t y, rgb colour, double alpha);

// Rectangles name their first and last column and row, both included.
void fill_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb colour);
void gradient_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb top, rgb bottom);
void shade_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb colour, double alpha);
// Light upper-left and dark lower-right edges inside the rectangle, `width` pixels deep,
// fading toward the face so the bevel looks rounded.
void raised_edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb light, rgb dark, int32_t width);
// Dark upper-left and light lower-right edges just outside the rectangle: a recess.
void sunken_edge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, rgb light, rgb dark, int32_t width);

// Antialiased shapes, coordinates in pixel centres.
void thick_line(double x0, double y0, double x1, double y1, double width, rgb colour);
void fill_triangle(double ax, double ay, double bx, double by, double cx, double cy, rgb colour);
void ring_arc(double cx, double cy, double radius, double width, double from_angle, double to_angle, rgb colour);

// The picture as the bytes of a 24-bit bitmap file, 1,440,054 of them.
std::vector<uint8_t> canvas_bitmap();
