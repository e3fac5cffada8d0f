// SPDX-License-Identifier: GPL-2.0-or-later
// What the machine offers for presenting frames: a forced choice, a GPU device, the GL renderer.
#include "platform/presentation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifdef __linux__
#include <unistd.h>
#endif

int32_t forced_presentation() {
    const char* value = std::getenv("VELLORIX_PRESENTATION");
    if (value == nullptr) return presentation_automatic;
    if (std::strcmp(value, "software") == 0) return presentation_software;
    if (std::strcmp(value, "accelerated") == 0) return presentation_accelerated;
    return presentation_automatic;
}

bool gpu_device_present() {
#ifdef __linux__
    // Mesa's hardware drivers render through a DRM render node, NVIDIA's own driver through its
    // device; a display-only driver (a virtual machine's, the firmware's framebuffer) has no
    // render node, and one this user cannot open is no use either. Without one, GL is llvmpipe.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string path = entry.path().string();
        if (entry.path().filename().string().rfind("renderD", 0) == 0 && access(path.c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return access("/dev/nvidia0", R_OK | W_OK) == 0;
#else
    return true;
#endif
}

std::string gl_renderer_name(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    // The renderer's context is current on this thread once it is made; glGetString is in
    // every OpenGL and OpenGL ES, and GL_RENDERER is 0x1F01 in both.
    using get_string = const unsigned char* (*)(unsigned int);
    const auto gl_get_string = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
    if (gl_get_string == nullptr) return "";
    const unsigned char* name = gl_get_string(0x1F01);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool software_rasteriser(const std::string& gl_renderer) {
    std::string name = gl_renderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}
