// SPDX-License-Identifier: GPL-2.0-or-later
// The window kit in a browser page: the 800 x 600 frame on the page's canvas, scaled as the
// desktop scales it and letterboxed by the page; the mouse over the whole page in frame pixels;
// keys and typed text through SDL; every wait of the program hands the browser its turn.
#include <SDL.h>
#include <emscripten.h>

#include <initializer_list>

#include "platform/platform.h"
#include "platform/sdl_keys.h"
#include "platform/window_input.h"
#include "platform/window_kit.h"

static SDL_Window* window = nullptr;           // made by window_open; it brings SDL's key listeners
static double next_frame_time = 0.0;           // clock time the next frame is due, 0 before the first
constexpr double frame_interval = 1.0 / 60.0;  // frames drive the motion, at about 60 a second

// What the page's mouse listeners queue, one event at a time: 1 for a motion, and these.
constexpr int32_t mouse_none = 0;    // the queue is empty
constexpr int32_t mouse_button = 2;  // the left one; value 1 down, 0 up
constexpr int32_t mouse_wheel = 3;   // value +1 away from the user, -1 towards

// The JavaScript below keeps its own layout.
// clang-format off
// The page side, set up once. The pixels go to a canvas of the frame's size, which is drawn onto
// the page's canvas with nearest scaling at the largest whole multiple that fits the canvas's
// shown size in device pixels; the browser's own smooth scaling takes it the rest of the way, as
// the desktop's last linear step does, and the page's style letterboxes it. The desktop window
// covers the whole screen, so the mouse is followed over the whole page, not only the canvas,
// and mapped through the letterbox to the nearest frame pixel. A notch counts by the sign of its
// delta alone, as some wheels move fewer pixels a notch than others. Once the program has ended
// no frame reads the queue, which then stops growing.
EM_JS(void, page_view_open, (), {
    const canvas = Module.canvas;
    const frame = document.createElement('canvas');
    frame.width = 800;
    frame.height = 600;
    const view = {
        canvas: canvas,
        context: canvas.getContext('2d', {alpha: false}),
        frame: frame,
        frame_context: frame.getContext('2d', {alpha: false}),
        image: new ImageData(800, 600),
        events: [],
    };
    const at = function(e) {
        const r = canvas.getBoundingClientRect();
        const x = Math.floor((e.clientX - r.left) * 800 / Math.max(r.width, 1));
        const y = Math.floor((e.clientY - r.top) * 600 / Math.max(r.height, 1));
        return [Math.min(799, Math.max(0, x)), Math.min(599, Math.max(0, y))];
    };
    const queue = function(event) {
        if (view.events.length < 4096) view.events.push(event);
    };
    document.addEventListener('mousemove', function(e) { queue([1, at(e), 0]); });
    document.addEventListener('mousedown', function(e) {
        if (e.button === 0) queue([2, at(e), 1]);
        e.preventDefault();
    });
    document.addEventListener('mouseup', function(e) {
        if (e.button === 0) queue([2, at(e), 0]);
    });
    document.addEventListener('wheel', function(e) {
        if (e.deltaY !== 0) queue([3, at(e), e.deltaY < 0 ? 1 : -1]);
    });
    document.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    Module.vellorix_view = view;
});

// The next queued mouse event: its kind, and the frame position and value in fields[0..2].
EM_JS(int32_t, page_next_mouse_event, (int32_t* fields), {
    const e = Module.vellorix_view.events.shift();
    if (!e) return 0;
    HEAP32[fields >> 2] = e[1][0];
    HEAP32[(fields >> 2) + 1] = e[1][1];
    HEAP32[(fields >> 2) + 2] = e[2];
    return e[0];
});

// 0x00RRGGBB words become the canvas's R, G, B, A bytes.
EM_JS(void, page_view_present, (const uint32_t* pixels), {
    const view = Module.vellorix_view;
    const source = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + 800 * 600);
    const target = new Uint32Array(view.image.data.buffer);
    for (let i = 0; i < 800 * 600; ++i) {
        const p = source[i];
        target[i] = 0xff000000 | ((p & 0xff) << 16) | (p & 0xff00) | ((p >>> 16) & 0xff);
    }
    view.frame_context.putImageData(view.image, 0, 0);
    const r = view.canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const factor = Math.max(1, Math.floor(Math.min(r.width * ratio / 800, r.height * ratio / 600) + 1e-6));
    if (view.canvas.width !== 800 * factor || view.canvas.height !== 600 * factor) {
        view.canvas.width = 800 * factor;
        view.canvas.height = 600 * factor;
    }
    view.context.imageSmoothingEnabled = false;
    view.context.drawImage(view.frame, 0, 0, 800 * factor, 600 * factor);
});

// Resolves at the browser's next animation frame: the display's pace, none while the tab is hidden.
EM_ASYNC_JS(void, page_wait_for_frame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(resolve); });
});

EM_JS(void, page_switch_full_screen, (), {
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
    } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function() {});
    }
});

EM_JS(void, page_hide_pointer, (), {
    document.documentElement.style.cursor = 'none';
    Module.canvas.style.cursor = 'none';
});
// clang-format on

SDL_Window* kit_window() { return window; }

// A page has no close request to refuse, and it is its own window: the browser's full screen is
// what window_switch_mode gives.
void window_set_close_allowed(bool) {}
void window_set_mode(bool) {}

// The title is left out: the page keeps its own, which the build takes from the issue file.
int32_t window_open(const char*, int32_t width, int32_t height) {
    // SDL's own waits would block the page (its delay spins while this hint is off); the kit
    // waits for the browser itself.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 0;
    window = SDL_CreateWindow(nullptr, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (window == nullptr) return 0;
    // The page's own listeners follow the mouse, so SDL's would only fill its queue.
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    page_view_open();
    SDL_StartTextInput();
    return 1;
}

const char* window_presentation() { return "the page's canvas, paced by the browser's animation frames"; }

void window_switch_mode() { page_switch_full_screen(); }

static void drain_key_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_TEXTINPUT: note_typed_text(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: note_key_event(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); break;
        default: break;
        }
    }
}

// As on the desktop, a left-button change ends this frame's share of the mouse events, so a
// click whose press and release arrive together is still seen down for one frame.
static void drain_mouse_events() {
    int32_t fields[3];
    for (int32_t kind = page_next_mouse_event(fields); kind != mouse_none; kind = page_next_mouse_event(fields)) {
        note_mouse_position(fields[0], fields[1]);
        if (kind == mouse_wheel) note_wheel_notch(fields[2]);
        if (kind == mouse_button) {
            note_left_button(fields[2] != 0);
            break;
        }
    }
}

// At every animation frame of a display near 60 Hz; on a faster one, at the first frame due.
static void keep_frame_pace() {
    page_wait_for_frame();
    double now = clock_seconds();
    if (next_frame_time == 0.0 || now > next_frame_time + frame_interval) {
        next_frame_time = now;  // late or first: start the pace afresh rather than rush
    }
    // A quarter of a frame early still counts, as animation frames jitter.
    while (now < next_frame_time - frame_interval / 4) {
        page_wait_for_frame();
        now = clock_seconds();
    }
    next_frame_time += frame_interval;
}

int32_t window_update(const uint32_t* pixels) {
    drain_key_events();
    drain_mouse_events();
    if (window == nullptr) return 0;
    page_view_present(pixels);
    keep_frame_pace();
    return 1;
}

void hide_system_pointer() { page_hide_pointer(); }

// Every wait gives the browser its turn: the page's events and audio are handled meanwhile.
void sleep_ms(int32_t milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0)); }
