// Key states tracked from SDL's key events, read the way an asynchronous key-state query is.
#pragma once
#include <SDL.h>

void note_key_event(const SDL_KeyboardEvent& event);
