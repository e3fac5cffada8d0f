// SPDX-License-Identifier: GPL-2.0-or-later
// The operating system's clock and local time of day, the same on the desktop and in a browser.
#include <SDL.h>

#include <ctime>

#include "platform/platform.h"

double clock_seconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void local_time_of_day(int32_t* hours, int32_t* minutes, int32_t* seconds) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *hours = local.tm_hour;
    *minutes = local.tm_min;
    *seconds = local.tm_sec;
}
