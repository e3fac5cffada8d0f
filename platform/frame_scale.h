// SPDX-License-Identifier: GPL-2.0-or-later
// Laying the 800 x 600 frame onto a renderer's output: nearest-neighbour to the largest whole
// multiple that fits, then one linear step to the largest centred 4:3 rectangle, black bars
// around it. The window kit does it every frame on either presentation path.
#pragma once
#include <SDL.h>

extern SDL_Rect frame_rect;  // where the frame lands in the output; set by draw_frame_scaled

// Draws frame, an 800 x 600 texture of renderer, over the renderer's whole output, and leaves
// presenting to the caller. bars_only: paint only the letterbox black, for an output whose
// pixels stay from frame to frame (a software framebuffer), where a clear would cost a pass.
void draw_frame_scaled(SDL_Renderer* renderer, SDL_Texture* frame, bool bars_only);
