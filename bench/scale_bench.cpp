// SPDX-License-Identifier: GPL-2.0-or-later
// The sharp-then-smooth scale of the software presentation path at the screen sizes that
// matter, through SDL's software renderer drawing into memory as it draws into the window's
// shared-memory framebuffer: the window kit's own draw_frame_scaled, and beside it the two
// passes it once made at every size (through the whole multiple even where that is the frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/frame_scale.h"

namespace {

struct screen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* frame;
};

screen open_screen(int32_t width, int32_t height) {
    screen s{};
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    s.frame = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    std::vector<uint32_t> pixels(800 * 600);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    SDL_UpdateTexture(s.frame, nullptr, pixels.data(), 800 * 4);
    return s;
}

void close_screen(const screen& s) {
    SDL_DestroyRenderer(s.renderer);
    SDL_FreeSurface(s.surface);
}

void BM_draw_frame_scaled(benchmark::State& state) {
    const screen s = open_screen(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        draw_frame_scaled(s.renderer, s.frame, true);
        SDL_RenderFlush(s.renderer);
    }
    close_screen(s);
}

// Nearest to the whole multiple (the frame itself below twice its size), then linear.
void BM_two_passes_always(benchmark::State& state) {
    const screen s = open_screen(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    draw_frame_scaled(s.renderer, s.frame, true);  // the letterbox, once
    const int32_t factor = std::max(1, std::min(frame_rect.w / 800, frame_rect.h / 600));
    SDL_Texture* multiple =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 800 * factor, 600 * factor);
    SDL_SetTextureScaleMode(multiple, SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(s.frame, SDL_ScaleModeNearest);
    for (auto _ : state) {
        SDL_SetRenderTarget(s.renderer, multiple);
        SDL_RenderCopy(s.renderer, s.frame, nullptr, nullptr);
        SDL_SetRenderTarget(s.renderer, nullptr);
        SDL_RenderCopy(s.renderer, multiple, nullptr, &frame_rect);
        SDL_RenderFlush(s.renderer);
    }
    SDL_DestroyTexture(multiple);
    close_screen(s);
}

#define SCREEN_SIZES Args({1024, 768})->Args({1920, 1080})->Args({2560, 1440})->Args({3840, 2160})
BENCHMARK(BM_draw_frame_scaled)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_two_passes_always)->SCREEN_SIZES->Unit(benchmark::kMillisecond);

}  // namespace
