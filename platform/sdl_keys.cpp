// SPDX-License-Identifier: GPL-2.0-or-later
// Key states tracked from SDL's key events, read the way an asynchronous key-state query is.
#include "platform/sdl_keys.h"

#include <SDL.h>

#include "platform/platform.h"

static bool key_down[256];     // held now, per virtual-key code
static bool key_pressed[256];  // went down since the last query of that key

int32_t virtual_key_of(int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) return vk_a + static_cast<int32_t>(key - SDLK_a);
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk_f1 + static_cast<int32_t>(key - SDLK_F1);
    if (key >= SDLK_0 && key <= SDLK_9) return vk_0 + static_cast<int32_t>(key - SDLK_0);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk_0 + 1 + static_cast<int32_t>(key - SDLK_KP_1);
    switch (key) {
    case SDLK_KP_0: return vk_0;
    case SDLK_ESCAPE: return vk_escape;
    case SDLK_LEFT: return vk_left;
    case SDLK_UP: return vk_up;
    case SDLK_RIGHT: return vk_right;
    case SDLK_DOWN: return vk_down;
    case SDLK_BACKSPACE: return vk_backspace;
    case SDLK_TAB: return vk_tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk_return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk_shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk_control;
    case SDLK_LALT:
    case SDLK_RALT: return vk_alt;
    case SDLK_PAGEUP: return vk_page_up;
    case SDLK_PAGEDOWN: return vk_page_down;
    case SDLK_END: return vk_end;
    case SDLK_HOME: return vk_home;
    default: return -1;
    }
}

void note_key_event(int32_t sdl_key, bool down, bool repeat) {
    const int32_t vk = virtual_key_of(sdl_key);
    if (vk < 0) return;
    if (!down) {
        key_down[vk] = false;
        return;
    }
    // Auto-repeat is no new press: a held Escape must not read as pressed again.
    if (!repeat) key_pressed[vk] = true;
    key_down[vk] = true;
}

int16_t get_async_key_state(int32_t virtual_key) {
    if (virtual_key < 0 || virtual_key > 255) return 0;
    const int32_t state = (key_down[virtual_key] ? 0x8000 : 0) | (key_pressed[virtual_key] ? 1 : 0);
    key_pressed[virtual_key] = false;
    return static_cast<int16_t>(state);
}
