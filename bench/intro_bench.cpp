// SPDX-License-Identifier: GPL-2.0-or-later
// One whole intro frame (fixed bars, scene, scroller and the clear to black) against the
// yardstick BM_copy_480k_pixels; the goal is at most twice the yardstick.
#include <benchmark/benchmark.h>

#include "gfx/frame_buffer.h"
#include "intro/intro_text.h"
#include "intro/scene.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

namespace {

void BM_intro_frame(benchmark::State& state) {
    prepare_logo();
    prepare_intro_font();
    assign_normal_intro_texts();
    intro_scroll_pos = 80;  // a window full of text rather than the leading spaces
    for (auto _ : state) {
        // The swing and its direction change from frame to frame, as they do on screen.
        scripted_clock += 1.0 / 60.0;
        draw_intro_frame();
        benchmark::DoNotOptimize(frame_buffer);
        clear_frame_to_black();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_intro_frame);

}  // namespace
