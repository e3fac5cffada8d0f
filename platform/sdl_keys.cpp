// Key states tracked from SDL's key events, read the way an asynchronous key-state query is.
#include "platform/sdl_keys.h"

#include <SDL.h>

#include "platform/platform.h"

static bool key_down[256];      // held now, per virtual-key code
static bool key_pressed[256];   // went down since the last query of that key

int32_t virtual_key_of(int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) return vk_a + static_cast<int32_t>(key - SDLK_a);
    switch (key) {
    case SDLK_ESCAPE: return vk_escape;
    case SDLK_LEFT: return vk_left;
    case SDLK_UP: return vk_up;
    case SDLK_RIGHT: return vk_right;
    case SDLK_DOWN: return vk_down;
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
