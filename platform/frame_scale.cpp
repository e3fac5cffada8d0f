// SPDX-License-Identifier: GPL-2.0-or-later
// The sharp-then-smooth scale, in as few passes as give the same picture. Sharp on any display,
// without the uneven pixels of a fractional nearest scale. Through a renderer: below twice the
// frame's size the whole multiple is the frame itself, and at an exact multiple the linear step
// changes nothing, so both take one pass; only in between (2560 x 1440, 3840 x 2160) does the
// frame go through the multiple. Into a framebuffer it is one pass at every size.
#include "platform/frame_scale.h"

#include <algorithm>

#include "platform/sharp_scale.h"

SDL_Rect frame_rect = {0, 0, 800, 600};           // set by the two drawing procedures, read by the window kit
static SDL_Renderer* scaled_owner = nullptr;      // the renderer scaled_texture belongs to
static SDL_Texture* scaled_texture = nullptr;     // the frame at a whole multiple, for the last linear step
static int32_t scaled_factor = 0;                 // multiple held by scaled_texture
static SDL_Surface* frame_surface = nullptr;      // the program's pixels seen as a surface, no copy
static SDL_Surface* converted_surface = nullptr;  // the scaled frame, for a framebuffer of another format

// The largest 4:3 rectangle in the output, centred; returns the whole multiple to pass through,
// or 0 where one pass gives the same picture.
static int32_t fit_frame_rect(int32_t out_w, int32_t out_h) {
    int32_t w = out_w;
    int32_t h = out_w * 3 / 4;
    if (h > out_h) {
        h = out_h;
        w = out_h * 4 / 3;
    }
    frame_rect = {(out_w - w) / 2, (out_h - h) / 2, w, h};
    const int32_t factor = std::max(1, std::min(w / 800, h / 600));
    const bool exact = w == 800 * factor && h == 600 * factor;
    return !exact && factor > 1 ? factor : 0;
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

void draw_frame_scaled(SDL_Renderer* renderer, SDL_Texture* frame) {
    int32_t out_w = 800, out_h = 600;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    const int32_t multiple = fit_frame_rect(out_w, out_h);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* target =
        multiple > 0 && SDL_RenderTargetSupported(renderer) ? scaled_target(renderer, multiple) : nullptr;
    if (target != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, target, nullptr, &frame_rect);
    } else {
        const bool whole = frame_rect.w % 800 == 0 && frame_rect.h % 600 == 0;
        SDL_SetTextureScaleMode(frame, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer, frame, nullptr, &frame_rect);
    }
}

// Only the bars need painting: the frame covers the rest, and a clear would write every pixel
// of the screen once more each frame.
static void paint_bars(SDL_Surface* surface) {
    const SDL_Rect& f = frame_rect;
    const SDL_Rect bars[4] = {{0, 0, f.x, surface->h},
                              {f.x + f.w, 0, surface->w - f.x - f.w, surface->h},
                              {f.x, 0, f.w, f.y},
                              {f.x, f.y + f.h, f.w, surface->h - f.y - f.h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, SDL_MapRGB(surface->format, 0, 0, 0));
    }
}

// Straight into a framebuffer of the frame's own format; a display of another gets the scaled
// frame converted. Where the frame goes through a multiple, platform/sharp_scale does it in one
// pass, in half the time of SDL's two at 4K.
void draw_frame_into_surface(const uint32_t* pixels, SDL_Surface* surface) {
    const int32_t multiple = fit_frame_rect(surface->w, surface->h);
    paint_bars(surface);
    const bool same_format = surface->format->format == SDL_PIXELFORMAT_RGB888;
    if (!same_format && (converted_surface == nullptr || converted_surface->w != frame_rect.w ||
                         converted_surface->h != frame_rect.h)) {
        SDL_FreeSurface(converted_surface);
        converted_surface = SDL_CreateRGBSurfaceWithFormat(0, frame_rect.w, frame_rect.h, 32, SDL_PIXELFORMAT_RGB888);
    }
    SDL_Surface* out = same_format ? surface : converted_surface;
    if (out == nullptr || SDL_LockSurface(out) != 0) return;
    const int32_t pitch = out->pitch / 4;
    uint32_t* origin = static_cast<uint32_t*>(out->pixels);
    if (same_format) origin += static_cast<size_t>(frame_rect.y) * static_cast<size_t>(pitch) + frame_rect.x;
    if (multiple > 0) {
        sharp_scale(pixels, 800, 600, origin, pitch, frame_rect.w, frame_rect.h);
        SDL_UnlockSurface(out);
    } else {
        // One step is the whole scale here, and SDL's own stretches take it fastest.
        SDL_UnlockSurface(out);
        // Made once: a surface made anew each frame added half the stretch's time at 1024 x 768.
        if (frame_surface == nullptr || frame_surface->pixels != pixels) {
            SDL_FreeSurface(frame_surface);
            frame_surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), 800, 600, 32, 800 * 4,
                                                               SDL_PIXELFORMAT_RGB888);
        }
        SDL_Surface* frame = frame_surface;
        if (frame == nullptr) return;
        SDL_Rect rect = same_format ? frame_rect : SDL_Rect{0, 0, frame_rect.w, frame_rect.h};
        if (frame_rect.w == 800 && frame_rect.h == 600) {
            SDL_BlitSurface(frame, nullptr, out, &rect);
        } else if (frame_rect.w % 800 == 0 && frame_rect.h % 600 == 0) {
            SDL_SoftStretch(frame, nullptr, out, &rect);
        } else {
            SDL_SoftStretchLinear(frame, nullptr, out, &rect);
        }
    }
    if (!same_format) SDL_BlitSurface(converted_surface, nullptr, surface, &frame_rect);
}
