// SPDX-License-Identifier: GPL-2.0-or-later
// Events as the desktop's window system would send them, queued in SDL for the kit tests.
#include "platform/input_probe.h"

#include <SDL.h>

void push_wheel_event(float precise_notches, bool flipped) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = flipped ? -precise_notches : precise_notches;
    event.wheel.y = 0;  // SDL's own whole count, which the kit does not need
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}
