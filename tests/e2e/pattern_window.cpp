// SPDX-License-Identifier: GPL-2.0-or-later
// pattern_window: the real window kit showing a fixed 800 x 600 test frame full screen, so the
// screenshots of its two presentation paths can be compared.
// Usage: pattern_window SECONDS   prints the kit's presentation line, then presents the frame
//                                 every frame for SECONDS
//        pattern_window --frame FILE   writes the frame itself to FILE (binary PPM)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"

// What a scale can get wrong: single-pixel lines and checks (sharpness and the sampling
// grid), gradients (the smooth step's weights), a frame edge in every colour (the letterbox),
// and noise (everything at once).
static std::vector<uint32_t> test_frame() {
    std::vector<uint32_t> frame(800 * 600);
    uint32_t noise = 12345;
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            uint32_t colour = 0;
            if (x < 200 && y < 200) {
                colour = ((x + y) % 2) != 0 ? 0xFFFFFF : 0x000000;
            } else if (x < 400 && y < 200) {
                colour = (x % 7 == 0 || y % 5 == 0) ? 0xFFE040 : 0x102060;
            } else if (y < 200) {
                colour = static_cast<uint32_t>((x - 400) * 255 / 399) << 16 | static_cast<uint32_t>(y * 255 / 199);
            } else if (y < 400) {
                noise = noise * 1103515245u + 12345u;
                colour = (noise >> 8) & 0xFFFFFF;
            } else {
                colour = static_cast<uint32_t>(x * 255 / 799) << 8 | static_cast<uint32_t>((y - 400) * 255 / 199) << 16;
            }
            if (x == 0 || y == 0 || x == 799 || y == 599) colour = 0xFF00FF;
            frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] = colour;
        }
    }
    return frame;
}

static int write_frame(const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return 1;
    std::fprintf(file, "P6\n800 600\n255\n");
    for (const uint32_t colour : test_frame()) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                      static_cast<unsigned char>(colour)};
        std::fwrite(rgb, 1, 3, file);
    }
    return std::fclose(file) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--frame") == 0) return write_frame(argv[2]);
    const double seconds = argc == 2 ? std::atof(argv[1]) : 0.0;
    if (seconds <= 0.0) {
        std::fprintf(stderr, "usage: pattern_window SECONDS | --frame FILE\n");
        return 2;
    }
    window_set_mode(false);
    if (window_open("pattern window", 800, 600) == 0) return 1;
    std::printf("%s\n", window_presentation());
    std::fflush(stdout);
    const std::vector<uint32_t> frame = test_frame();
    const double end = clock_seconds() + seconds;
    while (clock_seconds() < end) window_update(frame.data());
    return 0;
}
