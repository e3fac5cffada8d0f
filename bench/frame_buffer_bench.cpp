// SPDX-License-Identifier: GPL-2.0-or-later
// The per-frame background copy against the yardstick of a plain memcpy of the same size.
#include <benchmark/benchmark.h>

#include <cstring>

#include "gfx/frame_buffer.h"

namespace {

uint32_t copy_source[frame_pixels];  // the yardstick's own buffers, the size of one frame
uint32_t copy_destination[frame_pixels];

void BM_copy_480k_pixels(benchmark::State& state) {
    for (auto _ : state) {
        std::memcpy(copy_destination, copy_source, sizeof copy_destination);
        benchmark::DoNotOptimize(copy_destination);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof copy_destination));
}
BENCHMARK(BM_copy_480k_pixels);

void BM_copy_background(benchmark::State& state) {
    decode_background();
    for (auto _ : state) {
        copy_background();
        benchmark::DoNotOptimize(frame_buffer);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof frame_buffer));
}
BENCHMARK(BM_copy_background);

}  // namespace
