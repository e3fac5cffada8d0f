// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of text drawing: one full page line of 80 opaque cells, as the page renderer draws it.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "gfx/glyphs.h"

static void BM_draw_text_line(benchmark::State& state) {
    build_colour_tables();
    std::string text = "  Top of the month: Velvet Haze by Quorbit, 9.87 points, up four places (#3) ";
    text.resize(80, '.');
    for (auto _ : state) {
        draw_text(24, 200, text, 24, 752, 169, 555, 1);
        benchmark::DoNotOptimize(frame_buffer);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_draw_text_line);
