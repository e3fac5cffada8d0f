// SPDX-License-Identifier: GPL-2.0-or-later
// Laying the 800 x 600 frame onto the screen's pixels: nearest-neighbour to the largest whole
// multiple that fits, then one linear step to the largest centred 4:3 rectangle, black bars
// around it. The window kit does it every frame, through a renderer or straight into the
// window's framebuffer, and both give the same picture.
#pragma once
#include <SDL.h>

#include <cstdint>

extern SDL_Rect frame_rect;  // where the frame lands in the output; set by both procedures below

// Draws frame, an 800 x 600 texture of renderer, over the renderer's whole output, and leaves
// presenting to the caller.
void draw_frame_scaled(SDL_Renderer* renderer, SDL_Texture* frame);
// Scales pixels (800 x 600, 0x00RRGGBB) into surface, a window's framebuffer, whose pixels stay
// from frame to frame: only the bars are painted around the frame.
void draw_frame_into_surface(const uint32_t* pixels, SDL_Surface* surface);
