// SPDX-License-Identifier: GPL-2.0-or-later
// frame_interval: how evenly the magazine's frames come. It runs the magazine's own start-up and
// loop (the intro, or the reader after the hand-over) on the real window kit for SECONDS and
// prints the frames a second and the interval between frames: median, 99th percentile, maximum.
// Usage: frame_interval [--seconds N] [--intro] [MAGAZINE_OPTIONS...]   (bench/frame_interval.sh
// runs it on a private screen, idle and under load)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "program/lifecycle.h"
#include "program/options.h"

static double now_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int main(int argc, char** argv) {
    double seconds = 60.0;
    bool intro = false;
    std::vector<const char*> options = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--intro") == 0) {
            intro = true;
        } else {
            options.push_back(argv[i]);
        }
    }
    if (seconds <= 0.0 || read_options(static_cast<int>(options.size()), options.data()) != -1) {
        std::fprintf(stderr, "usage: frame_interval [--seconds N] [--intro] [MAGAZINE_OPTIONS...]\n");
        return 2;
    }
    start_up_before_window();
    if (open_window() == 0) {
        std::fprintf(stderr, "frame_interval: no display\n");
        return 1;
    }
    start_up_after_window();
    if (!intro) hand_over();
    // A second to settle: the first frames show the window, and the reader's glows fade in.
    std::vector<double> times;
    const double start = now_seconds();
    while (now_seconds() - start < seconds + 1.0) {
        if (intro) {
            run_intro_frame();
        } else {
            run_reader_frame();
        }
        const double t = now_seconds();
        if (t - start >= 1.0) times.push_back(t);
    }
    std::vector<double> intervals;
    for (size_t i = 1; i < times.size(); ++i) intervals.push_back((times[i] - times[i - 1]) * 1000.0);
    if (intervals.empty()) return 1;
    std::sort(intervals.begin(), intervals.end());
    const auto at = [&](double share) {
        return intervals[std::min(intervals.size() - 1,
                                  static_cast<size_t>(share * static_cast<double>(intervals.size())))];
    };
    const size_t off_pace = static_cast<size_t>(std::count_if(intervals.begin(), intervals.end(), [](double ms) {
        return ms < 1000.0 / 60.0 - 2.0 || ms > 1000.0 / 60.0 + 2.0;
    }));
    std::printf(
        "%s: %.2f frames a second over %.0f s; interval median %.2f ms, p99 %.2f ms, max %.2f ms; %zu of %zu "
        "more than 2 ms off 16.67 ms\n",
        intro ? "intro" : "reader", static_cast<double>(times.size() - 1) / (times.back() - times.front()),
        times.back() - times.front(), at(0.5), at(0.99), intervals.back(), off_pace, intervals.size());
    return 0;
}
