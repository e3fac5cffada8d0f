// SPDX-License-Identifier: GPL-2.0-or-later
// The page renderer on the dearest screenful of the real content, to set beside one full
// copy of the frame (BM_copy_480k_pixels).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "gfx/screen_layout.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/tags.h"

namespace {

// A rainbow pixel (three carried sines) costs about as much as this many glyph pixels.
constexpr int64_t rainbow_weight = 30;  // measured with the carried-sine rainbow and row-copied text

int64_t rows_inside(int32_t top, int32_t bottom, bool strict) {
    const int32_t low = strict ? 170 : 169;
    const int32_t high = strict ? 554 : 555;
    return std::max(0, std::min(bottom, high) - std::max(top, low) + 1);
}

// Pixels a text line of the page writes at row y, clipped like the renderer clips it.
int64_t text_pixels(std::string_view text, int32_t y) {
    int64_t columns = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int32_t left = 29 + 9 * static_cast<int32_t>(i);
        if (left > 752) break;
        if (static_cast<uint8_t>(text[i]) >= 32) columns += std::min(752, left + 8) - left + 1;
    }
    return columns * rows_inside(y, y + 11, false);
}

// What one frame of the loaded page writes at a scroll position.
struct screenful {
    int32_t section = 1;
    int32_t top = 0;
    int32_t offset = 0;
    int64_t text = 0;      // glyph pixels
    int64_t runs = 0;      // pixels of plain rules and bars
    int64_t rainbows = 0;  // rainbow rules
};

int64_t cost(const screenful& work) { return work.text + work.runs + work.rainbows * 727 * rainbow_weight; }

screenful measure(int32_t section, int32_t first, int32_t offset) {
    screenful work{section, first, offset};
    int32_t y = 157 + offset;
    for (int32_t line = first; y < 567 && line < page_end_line; ++line, y += 12) {
        const int32_t heading = heading_number(page_lines[line]);
        if (heading == 0) {
            work.text += text_pixels(page_lines[line], y);
        } else if (heading >= 7) {
            work.runs += 727 * rows_inside(y + 3, y + 9, true);
        } else if (heading == 6) {
            work.rainbows += rows_inside(y + 6, y + 6, true);
        } else {
            work.runs += 727 * rows_inside(y + 6, y + 6, true);
        }
    }
    return work;
}

// Every section, every top line the scrolling can reach and every resting offset.
screenful dearest_screenful() {
    screenful best;
    best.text = -1;
    for (int32_t s = 1; s <= section_count; ++s) {
        load_section(s);
        const int32_t last_top = std::max(0, page_end_line - screenful_lines);
        for (int32_t top = 0; top <= last_top; ++top) {
            for (int32_t offset = -12; offset <= 12; ++offset) {
                const screenful work = measure(s, top, offset);
                if (cost(work) > cost(best)) best = work;
            }
        }
    }
    return best;
}

void BM_render_page_worst(benchmark::State& state) {
    assign_section_names();
    build_content();
    build_colour_tables();
    const screenful worst = dearest_screenful();
    load_section(worst.section);
    loaded_section = worst.section;
    top_line = worst.top;
    scroll_offset = worst.offset;
    for (auto _ : state) {
        rule_phase += 14;
        render_page(top_line);
        benchmark::DoNotOptimize(frame_buffer);
        benchmark::ClobberMemory();
    }
    state.counters["section"] = worst.section;
    state.counters["top_line"] = worst.top;
    state.counters["offset"] = worst.offset;
    state.counters["glyph_pixels"] = static_cast<double>(worst.text);
    state.counters["rainbows"] = static_cast<double>(worst.rainbows);
}
BENCHMARK(BM_render_page_worst);

}  // namespace
