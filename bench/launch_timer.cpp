// SPDX-License-Identifier: GPL-2.0-or-later
// launch_timer: how long a program takes from launch to its first lit frame on the X display.
// Usage: launch_timer [--runs N] PROGRAM [ARGUMENTS...]
// It starts the program, looks at the whole screen every millisecond until any pixel is not
// black, prints the time that took, ends the program and does it again; the last line gives
// the fastest, the median and the slowest run. The screen must be black before each start.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static double now_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Whether any pixel of the root window is lit; rows are read a stripe at a time so a lit
// frame is found without copying the whole screen every look.
static bool screen_lit(Display* display) {
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    for (int y = 0; y < height; y += 8) {
        XImage* image = XGetImage(display, root, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
        if (image == nullptr) continue;
        bool lit = false;
        for (int x = 0; x < width && !lit; x += 2) lit = (XGetPixel(image, x, 0) & 0xffffff) != 0;
        XDestroyImage(image);
        if (lit) return true;
    }
    return false;
}

static double one_run(Display* display, char** command) {
    const double start = now_seconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    double lit_after = -1.0;
    while (now_seconds() - start < 30.0) {
        if (screen_lit(display)) {
            lit_after = now_seconds() - start;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) break;
        usleep(1000);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // Let the screen go black again before the next start.
    for (int i = 0; i < 2000 && screen_lit(display); ++i) usleep(1000);
    return lit_after;
}

int main(int argc, char** argv) {
    int first = 1;
    int runs = 5;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (first >= argc || std::strcmp(argv[first], "--help") == 0) {
        std::fprintf(first >= argc ? stderr : stdout,
                     "usage: launch_timer [--runs N] PROGRAM [ARGUMENTS...]\n"
                     "Times the launch of PROGRAM to its first lit frame on $DISPLAY.\n");
        return first >= argc ? 2 : 0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "launch_timer: cannot open the display\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t = one_run(display, argv + first);
        if (t < 0) {
            std::fprintf(stderr, "launch_timer: run %d showed no lit frame\n", i + 1);
            return 1;
        }
        std::printf("run %d: %.0f ms\n", i + 1, t * 1000.0);
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("first lit frame after %.0f ms fastest, %.0f ms median, %.0f ms slowest (%d runs)\n",
                times.front() * 1000.0, times[times.size() / 2] * 1000.0, times.back() * 1000.0, runs);
    XCloseDisplay(display);
    return 0;
}
