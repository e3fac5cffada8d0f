// SPDX-License-Identifier: GPL-2.0-or-later
// The window kit in a browser page: the 800 x 600 frame on the page's canvas, scaled as the
// desktop scales it and letterboxed by the page; the mouse, a pen or a finger over the whole page
// in frame pixels; keys and typed text through SDL, and the keys the page's own controls press;
// the reader's place for the page around the frame; every wait hands the browser its turn.
#include <SDL.h>
#include <emscripten.h>

#include <initializer_list>

#include "platform/platform.h"
#include "platform/sdl_keys.h"
#include "platform/window_input.h"
#include "platform/window_kit.h"

static SDL_Window* window = nullptr;               // made by window_open; it brings SDL's key listeners
static double next_frame_time = 0.0;               // clock time the next frame is due, 0 before the first
constexpr double frame_interval = 1.0 / 60.0;      // frames drive the motion, at about 60 a second
constexpr int32_t most_keys_a_press = 4;           // keys one press of the page's controls holds together
static int32_t held_page_keys[most_keys_a_press];  // what the page's controls hold down this frame
static int32_t held_page_key_count = 0;            // 0..most_keys_a_press

// What the page's pointer listeners queue, one event at a time: 1 for a motion, and these.
constexpr int32_t pointer_none = 0;    // the queue is empty
constexpr int32_t pointer_button = 2;  // the left one, or a finger; value 1 down, 0 up
constexpr int32_t pointer_wheel = 3;   // value the notches turned, + away from the user

// The JavaScript below keeps its own layout.
// clang-format off
// The page side, set up once. The pixels go to a canvas of the frame's size, which is drawn onto
// the page's canvas with nearest scaling at the largest whole multiple that fits the canvas's
// shown size in device pixels; the browser's own smooth scaling takes it the rest of the way, as
// the desktop's last linear step does, and the page's style letterboxes it. The desktop window
// covers the whole screen, so the pointer is followed over the whole page, not only the canvas,
// and mapped through the letterbox to the frame pixel under it (the page's own controls keep
// theirs). A mouse or a pen is the desktop's mouse. A finger's tap is a click where it touched; a
// finger that moves swipes, and the page follows it, a notch for every 36 frame pixels (a notch
// scrolls three lines of 12); a finger held still for a moment presses there, and drags what it
// pressed (the thumb, an arrow held down). A wheel event turns notches by its size: browsers
// scroll three lines a notch, and a mouse's notch is 100 to 120 pixels, so an event of a notch or
// more is whole notches and a touchpad's smaller ones add up. Once the program has ended no frame
// reads the queue, which then stops growing.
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
        touch: null,  // the finger on the page: where it went down, its last height and what it does
        left: false,  // the left button as last queued
    };
    const swipe_notch = 36;
    const touch_slop = 10;    // CSS pixels a tap may wander
    const hold_time = 450;    // milliseconds until a finger held still presses
    const at = function(client_x, client_y) {
        const r = canvas.getBoundingClientRect();
        const x = Math.floor((client_x - r.left) * 800 / Math.max(r.width, 1));
        const y = Math.floor((client_y - r.top) * 600 / Math.max(r.height, 1));
        return [Math.min(799, Math.max(0, x)), Math.min(599, Math.max(0, y))];
    };
    const queue = function(event) {
        if (view.events.length < 4096) view.events.push(event);
    };
    const own_control = function(e) { return !!(e.target && e.target.closest && e.target.closest('[data-page-control]')); };
    const move = function(e) { queue([1, at(e.clientX, e.clientY), 0]); };
    const left_button = function(e, down) {
        if (down === view.left) return;
        view.left = down;
        queue([2, at(e.clientX, e.clientY), down ? 1 : 0]);
    };
    document.addEventListener('pointerdown', function(e) {
        if (!e.isPrimary || own_control(e)) return;
        e.preventDefault();
        move(e);
        if (e.pointerType !== 'touch') return left_button(e, (e.buttons & 1) !== 0);
        const touch = {x: e.clientX, y: e.clientY, last_y: e.clientY, state: 'still'};
        touch.timer = setTimeout(function() {
            if (view.touch !== touch || touch.state !== 'still') return;
            touch.state = 'held';
            left_button(e, true);
        }, hold_time);
        view.touch = touch;
    });
    document.addEventListener('pointermove', function(e) {
        if (!e.isPrimary) return;
        const touch = view.touch;
        if (e.pointerType !== 'touch') {
            move(e);
            return left_button(e, (e.buttons & 1) !== 0);  // a press while another button is held
        }
        if (!touch) return;
        if (touch.state === 'still' && Math.hypot(e.clientX - touch.x, e.clientY - touch.y) > touch_slop) {
            touch.state = 'swipe';  // from where it went down, so the text keeps under the finger
            clearTimeout(touch.timer);
        }
        if (touch.state === 'swipe') {
            const per_css_pixel = 600 / Math.max(canvas.getBoundingClientRect().height, 1);
            queue([3, at(e.clientX, e.clientY), (e.clientY - touch.last_y) * per_css_pixel / swipe_notch]);
            touch.last_y = e.clientY;
        }
        if (touch.state === 'held') move(e);
    });
    const finger_up = function(e, tapped) {
        const touch = view.touch;
        if (!touch) return;
        clearTimeout(touch.timer);
        view.touch = null;
        if (touch.state === 'still' && tapped) {
            queue([2, at(touch.x, touch.y), 1]);
            queue([2, at(touch.x, touch.y), 0]);
        }
        if (touch.state === 'held') left_button(e, false);
    };
    document.addEventListener('pointerup', function(e) {
        if (!e.isPrimary) return;
        if (e.pointerType === 'touch') return finger_up(e, true);
        move(e);
        left_button(e, (e.buttons & 1) !== 0);
    });
    document.addEventListener('pointercancel', function(e) {
        if (!e.isPrimary) return;
        if (e.pointerType === 'touch') return finger_up(e, false);
        left_button(e, false);
    });
    const notches = function(e) {
        if (e.deltaMode === 1) return -e.deltaY / 3;
        if (e.deltaMode === 2) return -e.deltaY * 11;  // a page is a screenful of 33 lines
        const n = -e.deltaY / 100;
        return Math.abs(n) >= 1 ? Math.sign(n) * Math.round(Math.abs(n)) : n;
    };
    document.addEventListener('wheel', function(e) {
        if (e.deltaY !== 0) queue([3, at(e.clientX, e.clientY), notches(e)]);
    });
    document.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // SDL's own touch handlers on the canvas would cancel events the page's controls need; the
    // pointer events above carry the fingers.
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
        document.addEventListener(type, function(e) { e.stopPropagation(); }, true);
    }
    Module.vellorix_view = view;
});

// Keys the browser keeps, which never reach the program (SDL would stop their default): with
// Ctrl or the system key (copy, select all, zoom, reload, the address bar) but Ctrl+F, the
// reader's search; with Alt (Back, Forward, the menus) but Alt+Enter, the window; F12, the
// developer's tools. The modifier keys themselves reach it, as Ctrl+F and Alt+Enter need them.
// The SDL key codes of the keys the page's own controls press come from here too.
EM_JS(void, page_keys_open, (int32_t escape, int32_t tab, int32_t shift, int32_t control, int32_t f, int32_t enter,
                             int32_t backspace), {
    const browser_keeps = function(e) {
        if (['Control', 'Alt', 'Shift', 'AltGraph'].includes(e.key)) return false;
        if (e.metaKey || e.key === 'Meta' || e.key === 'F12') return true;
        if (e.ctrlKey && !e.altKey) return e.code !== 'KeyF';
        if (e.altKey && !e.ctrlKey) return e.key !== 'Enter';
        return false;
    };
    for (const type of ['keydown', 'keyup', 'keypress']) {
        window.addEventListener(type, function(e) { if (browser_keeps(e)) e.stopImmediatePropagation(); }, true);
    }
    Object.assign(Module.vellorix_page.keys,
                  {escape: escape, tab: tab, shift: shift, control: control, f: f, enter: enter, backspace: backspace});
});

// The next queued pointer event: its kind, and the frame position and value in fields[0..2].
EM_JS(int32_t, page_next_pointer_event, (double* fields), {
    const e = Module.vellorix_view.events.shift();
    if (!e) return 0;
    HEAPF64[fields >> 3] = e[1][0];
    HEAPF64[(fields >> 3) + 1] = e[1][1];
    HEAPF64[(fields >> 3) + 2] = e[2];
    return e[0];
});

// The next press of the page's controls: the keys it holds in codes[0..], or text it types
// into the buffer; how many keys, 0 for text, -1 for none.
EM_JS(int32_t, page_next_press, (int32_t* codes, int32_t most, char* text, int32_t text_size), {
    const press = Module.vellorix_page.presses.shift();
    if (!press) return -1;
    if (typeof press === 'string') {
        stringToUTF8(press, text, text_size);
        return 0;
    }
    const n = Math.min(press.length, most);
    for (let i = 0; i < n; ++i) HEAP32[(codes >> 2) + i] = press[i];
    return n;
});

EM_JS(void, page_show_place, (int32_t section, int32_t first_line, int32_t last_line), {
    Module.vellorix_page.show_place(section, first_line, last_line);
});

EM_JS(int32_t, page_asked_section, (), { return Module.vellorix_page.take_asked_section(); });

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
    // The page's own listeners follow the pointer, so SDL's would only fill its queue.
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERDOWN,
                              SDL_FINGERUP, SDL_FINGERMOTION}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    page_view_open();
    page_keys_open(SDLK_ESCAPE, SDLK_TAB, SDLK_LSHIFT, SDLK_LCTRL, SDLK_f, SDLK_RETURN, SDLK_BACKSPACE);
    SDL_StartTextInput();
    return 1;
}

const char* window_presentation() { return "the page's canvas, paced by the browser's animation frames"; }

void window_switch_mode() { page_switch_full_screen(); }

// The page's canvas is its display; when SDL cannot take it, SDL says why.
const char* window_failure() { return SDL_GetError(); }

// A page is closed by its tab, which ends everything at once.
bool window_close_requested() { return false; }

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

// A press of the page's controls is held for one frame and let go at the next, so the frame
// between sees it down and pressed, as it sees a key held across a frame; one press a frame, so
// a field's typing and its Backspaces arrive in the order they were made.
static void drain_page_presses() {
    for (int32_t i = held_page_key_count - 1; i >= 0; --i) note_key_event(held_page_keys[i], false, false);
    held_page_key_count = 0;
    char text[256];
    const int32_t keys = page_next_press(held_page_keys, most_keys_a_press, text, static_cast<int32_t>(sizeof text));
    if (keys == 0) note_typed_text(text);
    if (keys <= 0) return;
    held_page_key_count = keys;
    for (int32_t i = 0; i < keys; ++i) note_key_event(held_page_keys[i], true, false);
}

// As on the desktop, a left-button change ends this frame's share of the pointer events, so a
// click whose press and release arrive together is still seen down for one frame.
static void drain_pointer_events() {
    double fields[3];
    for (int32_t kind = page_next_pointer_event(fields); kind != pointer_none; kind = page_next_pointer_event(fields)) {
        note_mouse_position(static_cast<int32_t>(fields[0]), static_cast<int32_t>(fields[1]));
        if (kind == pointer_wheel) note_wheel_motion(fields[2]);
        if (kind == pointer_button) {
            note_left_button(fields[2] != 0.0);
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
    drain_page_presses();
    drain_pointer_events();
    if (window == nullptr) return 0;
    page_view_present(pixels);
    keep_frame_pace();
    return 1;
}

void window_show_place(int32_t section, int32_t first_line, int32_t last_line) {
    page_show_place(section, first_line, last_line);
}

int32_t window_asked_section() { return page_asked_section(); }

void hide_system_pointer() { page_hide_pointer(); }

// Every wait gives the browser its turn: the page's events and audio are handled meanwhile.
void sleep_ms(int32_t milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0)); }
