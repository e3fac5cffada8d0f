// SPDX-License-Identifier: GPL-2.0-or-later
// The sharp-then-smooth scale, in as few passes as give the same picture.
#include "platform/frame_scale.h"

#include <algorithm>
#include <cstdint>

SDL_Rect frame_rect = {0, 0, 800, 600};        // set by draw_frame_scaled, read by the window kit
static SDL_Renderer* scaled_owner = nullptr;   // the renderer scaled_texture belongs to
static SDL_Texture* scaled_texture = nullptr;  // the frame at a whole multiple, for the last linear step
static int32_t scaled_factor = 0;              // multiple held by scaled_texture

// The largest 4:3 rectangle in the output, centred; the rest stays black.
static void fit_frame_rect(int32_t out_w, int32_t out_h) {
    int32_t w = out_w;
    int32_t h = out_w * 3 / 4;
    if (h > out_h) {
        h = out_h;
        w = out_h * 4 / 3;
    }
    frame_rect = {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

static void paint_letterbox(SDL_Renderer* renderer, int32_t out_w, int32_t out_h, bool bars_only) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (!bars_only) {
        SDL_RenderClear(renderer);
        return;
    }
    const SDL_Rect& f = frame_rect;
    const SDL_Rect bars[4] = {{0, 0, f.x, out_h},
                              {f.x + f.w, 0, out_w - f.x - f.w, out_h},
                              {f.x, 0, f.w, f.y},
                              {f.x, f.y + f.h, f.w, out_h - f.y - f.h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
    }
}

// The whole multiple as a render target of its own, made again when the multiple changes.
static SDL_Texture* scaled_target(SDL_Renderer* renderer, int32_t factor) {
    if (renderer != scaled_owner || factor != scaled_factor) {
        if (scaled_texture != nullptr && renderer == scaled_owner) SDL_DestroyTexture(scaled_texture);
        scaled_texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 800 * factor, 600 * factor);
        if (scaled_texture != nullptr) SDL_SetTextureScaleMode(scaled_texture, SDL_ScaleModeLinear);
        scaled_owner = renderer;
        scaled_factor = factor;
    }
    return scaled_texture;
}

// Sharp on any display, without the uneven pixels of a fractional nearest scale. Below twice the
// frame's size the whole multiple is the frame itself, and at an exact multiple the linear step
// changes nothing, so both take one pass and give the same picture; only in between (such as
// 2560 x 1440 or 3840 x 2160) does the frame go through the multiple.
void draw_frame_scaled(SDL_Renderer* renderer, SDL_Texture* frame, bool bars_only) {
    int32_t out_w = 800, out_h = 600;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    fit_frame_rect(out_w, out_h);
    const int32_t factor = std::max(1, std::min(frame_rect.w / 800, frame_rect.h / 600));
    paint_letterbox(renderer, out_w, out_h, bars_only);
    const bool exact = frame_rect.w == 800 * factor && frame_rect.h == 600 * factor;
    SDL_Texture* target =
        !exact && factor > 1 && SDL_RenderTargetSupported(renderer) ? scaled_target(renderer, factor) : nullptr;
    if (target != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, target, nullptr, &frame_rect);
    } else {
        SDL_SetTextureScaleMode(frame, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer, frame, nullptr, &frame_rect);
    }
}
