// SPDX-License-Identifier: GPL-2.0-or-later
// One whole reader frame, every step but presenting, in its dearest state: the densest
// screenful, a transition at the frame that swaps the page, every glow and the thumb lit and a
// full ticker window. To set beside one full copy of the frame (BM_copy_480k_pixels).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "controls/menu.h"
#include "controls/status_panel.h"
#include "controls/ticker.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "music/tunes.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/scroll.h"
#include "reader/tags.h"
#include "scripted_platform.h"

namespace {

// Pixels written for one page line; a rainbow pixel costs three sines, about 20 glyph pixels.
int64_t line_work(std::string_view line) {
    const int32_t heading = heading_number(line);
    if (heading == 6) return 727 * 20;
    if (heading >= 7) return 727 * 7;
    if (heading != 0) return 727;
    return static_cast<int64_t>(std::min<size_t>(line.size(), 80)) * 108;
}

struct densest {
    int32_t section = 1;
    int32_t top = 0;
};

// The 34 lines in sight from top_line with the offset of a fresh load, over every section.
densest densest_screenful() {
    densest best;
    int64_t best_work = -1;
    for (int32_t s = 1; s <= section_count; ++s) {
        load_section(s);
        std::vector<int64_t> work(static_cast<size_t>(page_end_line) + 34, 0);
        for (int32_t line = 0; line < page_end_line; ++line)
            work[static_cast<size_t>(line)] = line_work(page_lines[line]);
        for (int32_t top = 0; top <= std::max(0, page_end_line - screenful_lines); ++top) {
            int64_t sum = 0;
            for (int32_t k = 0; k < 34; ++k) sum += work[static_cast<size_t>(top + k)];
            if (sum > best_work) {
                best_work = sum;
                best = {s, top};
            }
        }
    }
    return best;
}

// The state each timed frame starts from, put back before every frame.
void set_dearest_state(const densest& page) {
    current_section = page.section;
    top_line = page.top;
    scroll_offset = 1;
    transition_phase = 1;
    transition_height = 385;  // this frame lays the most stripes and swaps in the page
    for (int32_t i = 1; i <= button_count; ++i) menu_buttons[i].glow = 125;
    thumb_glow = 125;
    ticker_start = 120;  // well inside the message: 97 characters in the window
    ticker_x = 0;
}

void BM_reader_frame_worst(benchmark::State& state) {
    reset_scripted_platform();
    start_up_before_window();
    build_colour_tables();
    decode_background();
    const densest page = densest_screenful();
    load_section(page.section);
    loaded_section = page.section;
    scripted_input input;
    input.mouse_x = 770;  // over the thumb
    input.mouse_y = 300;
    apply_input(input);
    for (auto _ : state) {
        set_dearest_state(page);
        draw_reader_frame();
        benchmark::DoNotOptimize(frame_buffer);
        benchmark::ClobberMemory();
    }
    state.counters["section"] = page.section;
    state.counters["top_line"] = page.top;
}
BENCHMARK(BM_reader_frame_worst);

}  // namespace
