// SPDX-License-Identifier: GPL-2.0-or-later
// The sharp-then-smooth scale of the software presentation path at the screen sizes that
// matter, into a surface in memory as into the window's shared-memory framebuffer: the window
// kit's own draw_frame_into_surface (one pass, platform/sharp_scale), and beside it what SDL's
// software renderer did before it: two passes at every size (through the whole multiple even
// where that is the frame itself), and SDL's one linear stretch, which is not sharp at 4K.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/frame_scale.h"

namespace {

std::vector<uint32_t> test_frame() {
    std::vector<uint32_t> pixels(800 * 600);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    return pixels;
}

SDL_Surface* screen(const benchmark::State& state) {
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 32,
                                          SDL_PIXELFORMAT_RGB888);
}

void BM_draw_frame_into_surface(benchmark::State& state) {
    std::vector<uint32_t> pixels = test_frame();
    SDL_Surface* out = screen(state);
    for (auto _ : state) draw_frame_into_surface(pixels.data(), out);
    SDL_FreeSurface(out);
}

// Nearest to the whole multiple (the frame itself below twice its size), then linear.
void BM_sdl_two_passes(benchmark::State& state) {
    std::vector<uint32_t> pixels = test_frame();
    SDL_Surface* out = screen(state);
    draw_frame_into_surface(pixels.data(), out);  // the letterbox
    const int32_t factor = std::max(1, std::min(frame_rect.w / 800, frame_rect.h / 600));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 800, 600, 32, 3200, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* multiple = SDL_CreateRGBSurfaceWithFormat(0, 800 * factor, 600 * factor, 32, SDL_PIXELFORMAT_RGB888);
    for (auto _ : state) {
        SDL_SoftStretch(frame, nullptr, multiple, nullptr);
        SDL_SoftStretchLinear(multiple, nullptr, out, &frame_rect);
    }
    SDL_FreeSurface(multiple);
    SDL_FreeSurface(frame);
    SDL_FreeSurface(out);
}

void BM_sdl_linear_stretch(benchmark::State& state) {
    std::vector<uint32_t> pixels = test_frame();
    SDL_Surface* out = screen(state);
    draw_frame_into_surface(pixels.data(), out);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 800, 600, 32, 3200, SDL_PIXELFORMAT_RGB888);
    for (auto _ : state) SDL_SoftStretchLinear(frame, nullptr, out, &frame_rect);
    SDL_FreeSurface(frame);
    SDL_FreeSurface(out);
}

#define SCREEN_SIZES Args({1024, 768})->Args({1920, 1080})->Args({2560, 1440})->Args({3840, 2160})
BENCHMARK(BM_draw_frame_into_surface)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sdl_two_passes)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sdl_linear_stretch)->SCREEN_SIZES->Unit(benchmark::kMillisecond);

}  // namespace
