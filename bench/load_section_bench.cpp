// SPDX-License-Identifier: GPL-2.0-or-later
// load_section, what every change of section pays at the full cover of its stripes, on the
// issue's shortest and on its longest section: its cost should follow what the section holds.
#include <benchmark/benchmark.h>

#include "program/lifecycle.h"
#include "reader/page.h"

namespace {

// The section with the fewest lines to its "<END>", or the most.
int32_t section_of_length(bool longest) {
    int32_t chosen = 1, chosen_lines = -1;
    for (int32_t s = 1; s <= section_count; ++s) {
        load_section(s);
        if (chosen_lines < 0 || (longest ? page_end_line > chosen_lines : page_end_line < chosen_lines)) {
            chosen = s;
            chosen_lines = page_end_line;
        }
    }
    return chosen;
}

// Each load comes after the other section's, as a change of section does (the one before is
// loaded untimed).
void load_after_the_other(benchmark::State& state, bool longest) {
    start_up_before_window();
    const int32_t s = section_of_length(longest);
    const int32_t other = section_of_length(!longest);
    for (auto _ : state) {
        state.PauseTiming();
        load_section(other);
        state.ResumeTiming();
        load_section(s);
        benchmark::DoNotOptimize(page_end_line);
        benchmark::ClobberMemory();
    }
    state.counters["section"] = s;
    state.counters["lines"] = page_end_line;
}

// The same section again and again: no pause in the loop, so this is the load alone.
void load_again(benchmark::State& state, bool longest) {
    start_up_before_window();
    const int32_t s = section_of_length(longest);
    for (auto _ : state) {
        load_section(s);
        benchmark::DoNotOptimize(page_end_line);
        benchmark::ClobberMemory();
    }
    state.counters["section"] = s;
    state.counters["lines"] = page_end_line;
}

void BM_load_section_shortest(benchmark::State& state) { load_after_the_other(state, false); }
void BM_load_section_longest(benchmark::State& state) { load_after_the_other(state, true); }
void BM_load_section_shortest_again(benchmark::State& state) { load_again(state, false); }
void BM_load_section_longest_again(benchmark::State& state) { load_again(state, true); }
BENCHMARK(BM_load_section_shortest);
BENCHMARK(BM_load_section_longest);
BENCHMARK(BM_load_section_shortest_again);
BENCHMARK(BM_load_section_longest_again);

}  // namespace
