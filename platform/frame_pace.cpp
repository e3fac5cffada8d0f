// SPDX-License-Identifier: GPL-2.0-or-later
// Sleeping to each frame's deadline: an absolute sleep on the monotonic clock where the system
// has one, so a late wake-up does not shift every deadline after it; a waitable timer on Windows.
#include "platform/frame_pace.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, which older headers lack.
constexpr DWORD create_high_resolution_timer = 0x00000002;
#endif

static double frame_interval = 1.0 / 60.0;  // seconds between deadlines, set by set_frame_pace
static bool vsync_trusted = false;          // the present waits for the refresh; set by set_frame_pace
static double next_frame_time = 0.0;        // pace_clock() time the next frame is due, 0 before the first

void set_frame_pace(double interval, bool vsync_paces) {
    frame_interval = interval;
    vsync_trusted = vsync_paces;
    next_frame_time = 0.0;
}

#if defined(CLOCK_MONOTONIC) && !defined(_WIN32)
static double pace_clock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

static void sleep_until(double deadline) {
    timespec when{};
    when.tv_sec = static_cast<time_t>(std::floor(deadline));
    when.tv_nsec = std::min(static_cast<long>((deadline - std::floor(deadline)) * 1e9), 999999999L);
    // A signal ends the sleep early; the deadline stays where it was.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}
#elif defined(_WIN32)
static HANDLE pace_timer = nullptr;    // a waitable timer, made by the first sleep; null where none is made
static bool pace_timer_tried = false;  // the first sleep has tried to make pace_timer

static double pace_clock() { return clock_seconds(); }

// A high-resolution timer wakes within a fraction of a millisecond (Windows 10 from 1803 on);
// elsewhere a plain one keeps the system's timer resolution, which SDL sets to a millisecond.
static HANDLE made_pace_timer() {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, create_high_resolution_timer, TIMER_ALL_ACCESS);
    return timer != nullptr ? timer : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

// The timer's due time is relative, in 100 ns: its absolute form follows the wall clock, which
// may be set while the magazine runs. A wake a little early sleeps again for what is left.
static void sleep_until(double deadline) {
    if (!pace_timer_tried) {
        pace_timer = made_pace_timer();
        pace_timer_tried = true;
    }
    for (double left = deadline - pace_clock(); left > 0.0; left = deadline - pace_clock()) {
        LARGE_INTEGER due{};
        due.QuadPart = -static_cast<LONGLONG>(std::ceil(left * 1e7));
        if (pace_timer == nullptr || SetWaitableTimer(pace_timer, &due, 0, nullptr, nullptr, FALSE) == 0 ||
            WaitForSingleObject(pace_timer, INFINITE) != WAIT_OBJECT_0) {
            SDL_Delay(static_cast<Uint32>(std::ceil(left * 1000.0)));  // whole milliseconds, never early
            return;
        }
    }
}
#else
static double pace_clock() { return clock_seconds(); }

// Whole milliseconds at most: the frame comes up to a millisecond late, never early.
static void sleep_until(double deadline) {
    const double left = deadline - pace_clock();
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(left * 1000.0)));
}
#endif

void keep_frame_pace() {
    const double now = pace_clock();
    if (next_frame_time == 0.0 || now > next_frame_time + frame_interval) {
        next_frame_time = now;  // late or first: start the pace afresh rather than rush
    }
    // With working vsync the present already waited; the deadline only catches a vsync that
    // does not block, so it lies a little short of the refresh.
    const double target = next_frame_time - (vsync_trusted ? 0.002 : 0.0);
    if (target > now) sleep_until(target);
    next_frame_time += frame_interval;
}
