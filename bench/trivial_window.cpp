// SPDX-License-Identifier: GPL-2.0-or-later
// trivial_window: the least an SDL2 program can do to show an 800 x 600 frame at 60 Hz, the
// floor the magazine is measured against (bench/whole_program.sh).
// Usage: trivial_window [--path software|accelerated]
// Like the magazine it makes its window hidden at the desktop's size, makes the renderer, shows
// the window, fills one 800 x 600 texture once, then every frame stretches it once (linear) to
// the largest 4:3 rectangle and presents it, sleeping to the next frame's deadline. Without --path
// it takes SDL's default renderer; software is SDL's framebuffer through the X server's shared
// memory, accelerated the first accelerated renderer (OpenGL, whatever rasterises it).
#include <SDL.h>
#include <time.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

static volatile std::sig_atomic_t stop_requested = 0;  // set by SIGTERM or SIGINT

static void request_stop(int) { stop_requested = 1; }

static void sleep_until(timespec* deadline) {
    deadline->tv_nsec += 1000000000L / 60;
    if (deadline->tv_nsec >= 1000000000L) {
        deadline->tv_nsec -= 1000000000L;
        deadline->tv_sec += 1;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Late by more than a frame: the pace starts afresh instead of rushing.
    if (now.tv_sec > deadline->tv_sec + 1) *deadline = now;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, deadline, nullptr) != 0) {
    }
}

static SDL_Renderer* make_renderer(SDL_Window* window, const char* path) {
    if (path != nullptr && std::strcmp(path, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (path != nullptr) return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    return SDL_CreateRenderer(window, -1, 0);
}

int main(int argc, char** argv) {
    const char* path = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--path") == 0 &&
        (std::strcmp(argv[2], "software") == 0 || std::strcmp(argv[2], "accelerated") == 0)) {
        path = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: trivial_window [--path software|accelerated]\n");
        return 2;
    }
    std::signal(SIGTERM, request_stop);
    std::signal(SIGINT, request_stop);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop = {0, 800, 600, 60, nullptr};
    SDL_Window* window =
        SDL_CreateWindow("trivial window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desktop.w, desktop.h,
                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window != nullptr ? make_renderer(window, path) : nullptr;
    SDL_Texture* texture = renderer != nullptr
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 800, 600)
                               : nullptr;
    if (texture == nullptr) return 1;
    // A lit frame from the first present on, so a launch timer sees it at once.
    const std::vector<uint32_t> pixels(800 * 600, 0x00406080);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_ShowWindow(window);
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    while (stop_requested == 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) stop_requested = 1;
        }
        int out_w = 800, out_h = 600;
        SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
        const int w = out_h * 4 / 3 <= out_w ? out_h * 4 / 3 : out_w;
        const int h = w * 3 / 4;
        const SDL_Rect rect = {(out_w - w) / 2, (out_h - h) / 2, w, h};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &rect);
        SDL_RenderPresent(renderer);
        sleep_until(&deadline);
    }
    SDL_Quit();
    return 0;
}
