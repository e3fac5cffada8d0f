// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own pointer pictures, drawn over everything else of a reader frame.
#include "controls/pointers.h"

#include "gfx/frame_buffer.h"

uint8_t pointer_images[pointer_picture_count][256] = {};  // built at start-up, read-only afterwards

// Pictures A..E, 16 rows of 16: '.' transparent, '#' outline, 'o' fill, '+' highlight.
// clang-format off
constexpr const char* pointer_art[pointer_picture_count][16] = {
    {"###########.....", "#++++++++#......", "#ooooooo#.......", "#oooooo#........", "#oooooo+#.......",
     "#ooooooo+#......", "#oooooooo+#.....", "#oo#oooooo+#....", "#o#.#oooooo+#...", "##...#oooooo+#..",
     "#.....#oooooo+#.", ".......#oooooo+#", "........#ooooo#.", ".........#ooo#..", "..........#o#...",
     "...........#...."},
    {"#############...", "#++++++++++#....", "#ooooooooo#.....", "#oooooooo#......", "#oooooooo+#.....",
     "#ooooooooo+#....", "#oooooooooo+#...", "#ooooooooooo+#..", "#oooooooooooo+#.", "#oo#oooooooooo+#",
     "#o#.#ooooooooo#.", "##...#ooooooo#..", "#.....#ooooo#...", ".......#ooo#....", "........#o#.....",
     ".........#......"},
    {"......#..#......", ".....##..##.....", "....#o#..#o#....", "...#oo#..#oo#...", "..#ooo#..#ooo#..",
     ".#oooo#..#oooo#.", "#######..#######", "................", "................", "#######..#######",
     ".#oooo#..#oooo#.", "..#ooo#..#ooo#..", "...#oo#..#oo#...", "....#o#..#o#....", ".....##..##.....",
     "......#..#......"},
    {"................", "................", "......#..#......", ".....##..##.....", "....#o#..#o#....",
     "...#oo#..#oo#...", "..#####..#####..", "................", "................", "..#####..#####..",
     "...#oo#..#oo#...", "....#o#..#o#....", ".....##..##.....", "......#..#......", "................",
     "................"},
    {"................", "................", "................", ".......##.......", "......#oo#......",
     ".....#oooo#.....", "....########....", "................", "................", "....########....",
     ".....#oooo#.....", "......#oo#......", ".......##.......", "................", "................",
     "................"},
};
// clang-format on

// Colours of values 1..3 (outline, fill, highlight): picture A has its own, B..E share one set.
constexpr uint32_t small_arrow_colours[4] = {0, 0x111122, 0x5555bb, 0x9999cc};
constexpr uint32_t pointer_colours[4] = {0, 0x111144, 0x8888ee, 0xeeeeff};

void build_pointer_images() {
    for (int32_t p = 0; p < pointer_picture_count; ++p) {
        for (int32_t r = 0; r < 16; ++r) {
            for (int32_t c = 0; c < 16; ++c) {
                const char cell = pointer_art[p][r][c];
                const uint8_t value = cell == '#' ? 1 : cell == 'o' ? 2 : cell == '+' ? 3 : 0;
                pointer_images[p][r * 16 + c] = value;
            }
        }
    }
}

// Row 0 and column 0 are skipped like the frame's edge: the hot spot sits on the top-left pixel.
void draw_pointer_picture(int32_t picture, int32_t x, int32_t y) {
    const uint32_t* colours = picture == small_arrow ? small_arrow_colours : pointer_colours;
    for (int32_t r = 0; r < 16; ++r) {
        const int32_t row = y + r;
        if (row < 1 || row > frame_height - 1) continue;
        for (int32_t c = 0; c < 16; ++c) {
            const int32_t column = x + c;
            const uint8_t value = pointer_images[picture][r * 16 + c];
            if (value == 0 || column < 1 || column > frame_width - 1) continue;
            frame_buffer[row * frame_width + column] = colours[value];
        }
    }
}
