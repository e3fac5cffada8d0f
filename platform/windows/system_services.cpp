// SPDX-License-Identifier: GPL-2.0-or-later
// The clock and the local time of day on Windows: the performance counter, and the time the
// system's own time-zone settings give (the C library's localtime follows TZ instead, when set).
#include <windows.h>

#include "platform/platform.h"

double clock_seconds() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

void local_time_of_day(int32_t* hours, int32_t* minutes, int32_t* seconds) {
    SYSTEMTIME local;
    GetLocalTime(&local);
    *hours = local.wHour;
    *minutes = local.wMinute;
    *seconds = local.wSecond;
}
