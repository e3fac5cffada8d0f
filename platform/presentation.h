// SPDX-License-Identifier: GPL-2.0-or-later
// Which way the window kit's frames reach the screen: through an accelerated renderer, or
// through SDL's software framebuffer (X shared memory), which costs a fraction of a GL
// rasteriser's work where OpenGL itself runs in software.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

constexpr int32_t presentation_automatic = 0;  // chosen by what the machine has
constexpr int32_t presentation_software = 1;
constexpr int32_t presentation_accelerated = 2;

// VELLORIX_PRESENTATION=software or accelerated forces a path; else presentation_automatic.
int32_t forced_presentation();
// False where no GPU device is there for OpenGL to use, so it can only rasterise in software
// and trying it would cost a GL start-up for nothing.
bool gpu_device_present();
// The GL_RENDERER string of the renderer's current GL context, or "" for a renderer that is
// not OpenGL.
std::string gl_renderer_name(SDL_Renderer* renderer);
// llvmpipe, softpipe, swrast and their kin: OpenGL rasterised by the CPU.
bool software_rasteriser(const std::string& gl_renderer);
