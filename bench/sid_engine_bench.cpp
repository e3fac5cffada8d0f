// SPDX-License-Identifier: GPL-2.0-or-later
// Readying the intro tune's engine: making the chip (its filter tables, the slow part, which the
// kit does beside the window's creation) and loading the tune into a made chip (what is left
// for sid_start).
#include <benchmark/benchmark.h>

#include "assets/psid_tune.h"
#include "platform/sid_engine.h"

namespace {

// The process's first chip builds the emulation's filter tables, which later chips share: that
// is the wait the magazine used to make before its first frame. Registered first, and run once.
void BM_make_first_sid_chip(benchmark::State& state) {
    for (auto _ : state) {
        sid_engine engine;
        benchmark::DoNotOptimize(make_sid_chip(engine));
        close_sid_engine(engine);
    }
}
BENCHMARK(BM_make_first_sid_chip)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_make_sid_chip(benchmark::State& state) {
    for (auto _ : state) {
        sid_engine engine;
        benchmark::DoNotOptimize(make_sid_chip(engine));
        close_sid_engine(engine);
    }
}
BENCHMARK(BM_make_sid_chip)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_load_sid_tune(benchmark::State& state) {
    sid_engine engine;
    make_sid_chip(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_sid_tune(engine, psid_tune, static_cast<int32_t>(sizeof psid_tune), 2, false));
    }
    close_sid_engine(engine);
}
BENCHMARK(BM_load_sid_tune)->Unit(benchmark::kMillisecond);

}  // namespace
