// SPDX-License-Identifier: GPL-2.0-or-later
// The window kit over SDL2: a desktop full-screen window showing the 800 x 600 frame
// crisply scaled and letterboxed, the mouse in frame pixels, and the key states.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "platform/frame_pace.h"
#include "platform/frame_scale.h"
#include "platform/free_memory.h"
#include "platform/platform.h"
#include "platform/presentation.h"
#include "platform/sdl_keys.h"
#include "platform/window_input.h"
#include "platform/window_kit.h"

static SDL_Window* window = nullptr;          // the one full-screen window, made by window_open
static SDL_Renderer* renderer = nullptr;      // its accelerated renderer, null on the software path
static bool software_path = false;            // frames go into the window's own framebuffer instead
static std::string presentation_text;         // the path window_open chose, and why
static SDL_Texture* frame_texture = nullptr;  // the accelerated path's 800 x 600, updated every frame
static bool close_allowed = true;             // false: close requests are ignored
static bool windowed_mode = false;            // a window of the desktop rather than the whole screen
static bool close_requested = false;          // the window's close button, where it may end the run
static std::string open_failure;              // why window_open gave 0

constexpr int32_t launch_waiting = 0;          // window_open has not yet shown a frame, nor failed
constexpr int32_t launch_shown = 1;            // the first frame is on the screen
constexpr int32_t launch_no_window = 2;        // window_open failed: no frame will come
static int32_t launch_state = launch_waiting;  // under launch_mutex; set by the program thread
static std::mutex launch_mutex;
static std::condition_variable launch_changed;
static bool launch_noted = false;  // the program thread's copy: launch_state is no longer waiting

SDL_Window* kit_window() { return window; }

static void note_launch(int32_t state) {
    {
        const std::lock_guard<std::mutex> lock(launch_mutex);
        launch_state = state;
    }
    launch_changed.notify_all();
    launch_noted = true;
}

bool wait_for_first_frame(double seconds) {
    std::unique_lock<std::mutex> lock(launch_mutex);
    launch_changed.wait_for(lock, std::chrono::duration<double>(seconds),
                            [] { return launch_state != launch_waiting; });
    return launch_state != launch_no_window;
}

void window_set_close_allowed(bool allowed) { close_allowed = allowed; }

void window_set_mode(bool windowed) { windowed_mode = windowed; }

// Frames drive the reader's motion, so they must come at about 60 a second everywhere:
// at the display's refresh where vsync works and it is 50..75 Hz, else paced by the clock.
static std::string choose_frame_pace() {
    SDL_RendererInfo info;
    SDL_DisplayMode mode;
    const bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const bool known = SDL_GetWindowDisplayMode(window, &mode) == 0;
    if (vsync && known && mode.refresh_rate >= 50 && mode.refresh_rate <= 75) {
        set_frame_pace(1.0 / mode.refresh_rate, true);
        return "paced by vsync at " + std::to_string(mode.refresh_rate) + " Hz";
    }
    set_frame_pace(1.0 / 60.0, false);
    return "paced by the clock at 60 Hz";
}

// The window is made at the desktop's size: without a window manager to grow it, a full-screen
// window would otherwise stay at 800 x 600 while SDL draws for the whole screen.
static std::pair<int32_t, int32_t> desktop_size(int32_t width, int32_t height) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return {width, height};
    return {desktop.w, desktop.h};
}

// The largest whole multiple of the frame that fits the desktop's work area, borders and all
// where the window already has them, so every frame pixel is a square of screen pixels.
static std::pair<int32_t, int32_t> windowed_size(int32_t width, int32_t height) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return {width, height};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window != nullptr) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const int32_t factor = std::max(1, std::min((area.w - left - right) / width, (area.h - top - bottom) / height));
    return {width * factor, height * factor};
}

// Wayland's socket lives in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY names a path; without
// either no Wayland display can answer, and its library would only print a misleading line.
static bool wayland_reachable() {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("XDG_RUNTIME_DIR") != nullptr || (named != nullptr && named[0] == '/');
}

// SDL falls back to drawing into memory when no display answers; that is no display, so
// unless a driver was asked for by name only the ones that show a picture are tried.
static void ask_for_real_displays() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !wayland_reachable()) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// SDL names the drivers it tried ("x11,wayland,KMSDRM not available"); the reader wants the
// display that did not answer.
static std::string no_display_reason() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool named_x = x != nullptr && x[0] != '\0', named_wayland = wayland != nullptr && wayland[0] != '\0';
    if (!named_x && !named_wayland) return "no display is named (DISPLAY and WAYLAND_DISPLAY are not set)";
    std::string reason;
    if (named_x) reason = "the X display " + std::string(x) + " does not answer";
    if (named_wayland) reason += (reason.empty() ? "" : ", nor ") + std::string("the Wayland display ") + wayland;
    return reason;
}

static int32_t failed(std::string reason) {
    open_failure = std::move(reason);
    return 0;
}

const char* window_failure() { return open_failure.c_str(); }

bool window_close_requested() { return close_requested; }

static SDL_Window* make_hidden_window(const char* title, int32_t width, int32_t height) {
    const Uint32 flags = windowed_mode
                             ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
                             : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI;
    const std::pair<int32_t, int32_t> size = windowed_mode ? windowed_size(width, height) : desktop_size(width, height);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.first, size.second,
                            flags | SDL_WINDOW_HIDDEN);
}

// The window's own framebuffer, which SDL would otherwise keep as a texture of a GL renderer:
// on X11 it is shared memory that the server copies from. The frame is scaled straight into it,
// without a renderer's texture to copy it through first.
static bool make_software_path() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_path = true;
    return SDL_GetWindowSurface(window) != nullptr;
}

// Where OpenGL can only run in software, its rasteriser's threads cost many times the frame's own
// drawing, and SDL's software framebuffer shows the same frame for a fraction; a real GPU keeps
// the accelerated renderer. Without a GPU device GL is not even tried, as starting it takes
// longer than the whole launch otherwise does.
static bool choose_presentation(const char* title, int32_t width, int32_t height) {
    const int32_t forced = forced_presentation();
    if (forced == presentation_software) {
        presentation_text = "SDL's software framebuffer, as VELLORIX_PRESENTATION asks";
        return make_software_path();
    }
    if (forced == presentation_automatic && !gpu_device_present()) {
        presentation_text = "SDL's software framebuffer: no GPU device, so OpenGL could only rasterise in software";
        return make_software_path();
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        presentation_text = "SDL's software framebuffer: no accelerated renderer opens";
        return make_software_path();
    }
    const std::string gl = gl_renderer_name(renderer);
    if (forced == presentation_automatic && software_rasteriser(gl)) {
        // GL keeps its driver and its state until the display connection closes, so the video
        // starts anew; the window is still hidden, so making it again costs no wait.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        give_back_free_memory();
        window = make_hidden_window(title, width, height);
        presentation_text = "SDL's software framebuffer: OpenGL is " + gl + ", a software rasteriser";
        return window != nullptr && make_software_path();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    presentation_text = "the accelerated renderer " + std::string(info.name != nullptr ? info.name : "") +
                        (gl.empty() ? "" : " on " + gl) +
                        (forced == presentation_accelerated ? ", as VELLORIX_PRESENTATION asks" : "");
    frame_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    return frame_texture != nullptr;
}

static int32_t open_the_window(const char* title, int32_t width, int32_t height) {
    const bool driver_named = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    ask_for_real_displays();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // a signal still ends the process
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return failed(driver_named ? SDL_GetError() : no_display_reason());
    }
    // Made hidden and shown once its renderer exists: making the renderer maps a shown window
    // anew, and each mapping waits for the display server (about 0.1 s without a window manager).
    window = make_hidden_window(title, width, height);
    if (window == nullptr) {
        return failed(std::string("no window: ") + SDL_GetError());
    }
    if (!choose_presentation(title, width, height)) {
        return failed(std::string("nothing can draw in the window: ") + SDL_GetError());
    }
    SDL_ShowWindow(window);
    SDL_DisableScreenSaver();
    SDL_StartTextInput();
    presentation_text += "; " + choose_frame_pace();
    return 1;
}

int32_t window_open(const char* title, int32_t width, int32_t height) {
    const int32_t opened = open_the_window(title, width, height);
    if (opened == 0) note_launch(launch_no_window);
    return opened;
}

const char* window_presentation() { return presentation_text.c_str(); }

// Keeps the renderer and its textures: only the window's place and size change, and the next
// present fits the frame to the new output.
void window_switch_mode() {
    if (window == nullptr) return;
    windowed_mode = !windowed_mode;
    if (windowed_mode) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowResizable(window, SDL_TRUE);
        const std::pair<int32_t, int32_t> size = windowed_size(800, 600);
        SDL_SetWindowSize(window, size.first, size.second);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        const std::pair<int32_t, int32_t> size = desktop_size(800, 600);
        SDL_SetWindowResizable(window, SDL_FALSE);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowSize(window, size.first, size.second);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// Window coordinates to frame pixels, through the same letterbox (and HiDPI scale).
static void set_mouse_from_window(int32_t x, int32_t y) {
    int32_t window_w = 1, window_h = 1, out_w = 1, out_h = 1;
    SDL_GetWindowSize(window, &window_w, &window_h);
    if (software_path) {
        SDL_GetWindowSizeInPixels(window, &out_w, &out_h);
    } else {
        SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    }
    const double out_x = static_cast<double>(x) * out_w / std::max(window_w, 1);
    const double out_y = static_cast<double>(y) * out_h / std::max(window_h, 1);
    const double fx = (out_x - frame_rect.x) * 800.0 / std::max(frame_rect.w, 1);
    const double fy = (out_y - frame_rect.y) * 600.0 / std::max(frame_rect.h, 1);
    // A window pixel belongs to the frame pixel that contains it: down, not to the nearest.
    note_mouse_position(std::clamp(static_cast<int32_t>(std::floor(fx)), 0, 799),
                        std::clamp(static_cast<int32_t>(std::floor(fy)), 0, 599));
}

static void handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (close_allowed || windowed_mode) close_requested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE && (close_allowed || windowed_mode)) close_requested = true;
        break;
    case SDL_TEXTINPUT: note_typed_text(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: note_key_event(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); break;
    case SDL_MOUSEMOTION: set_mouse_from_window(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        set_mouse_from_window(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) note_left_button(event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        // The precise turn is whole notches from a mouse and parts of one from a touchpad.
        const float y = event.wheel.preciseY;
        note_wheel_motion(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y);
        break;
    }
    default: break;
    }
}

// The window's surface is made anew after a resize, so it is asked for every frame.
static int32_t present_in_framebuffer(const uint32_t* pixels) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 0;
    draw_frame_into_surface(pixels, surface);
    return SDL_UpdateWindowSurface(window) == 0 ? 1 : 0;
}

static int32_t present_through_renderer(const uint32_t* pixels) {
    if (SDL_UpdateTexture(frame_texture, nullptr, pixels, 800 * 4) != 0) return 0;
    draw_frame_scaled(renderer, frame_texture);
    SDL_RenderPresent(renderer);
    return 1;
}

int32_t window_update(const uint32_t* pixels) {
    // Every pending event is handled, as one a frame would leave the mouse lagging behind;
    // but a left-button change ends this frame's share, so a click whose press and release
    // arrive together is still seen down for one frame.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle_event(event);
        const bool button_change = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        if (button_change && event.button.button == SDL_BUTTON_LEFT) break;
    }
    if (window == nullptr || (!software_path && renderer == nullptr)) {
        return 0;
    }
    const bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    int32_t result = 1;
    if (!minimised) {
        result = software_path ? present_in_framebuffer(pixels) : present_through_renderer(pixels);
        if (result != 0 && !launch_noted) note_launch(launch_shown);
    }
    keep_frame_pace();
    return result;
}

void hide_system_pointer() { SDL_ShowCursor(SDL_DISABLE); }

// A desktop window shows the place in its frame only, and nothing asks for another.
void window_show_place(int32_t, int32_t, int32_t) {}
int32_t window_asked_section() { return 0; }

// Every wait of the program thread belongs to the window kit, which knows how its platform waits.
void sleep_ms(int32_t milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}
