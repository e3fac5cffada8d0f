// SPDX-License-Identifier: GPL-2.0-or-later
// Small pages and frame probes shared by the page, render and scroll scenario tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "controls/shortcuts.h"
#include "frame_probe.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "gfx/screen_layout.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/scroll.h"

namespace page_fixture {

// No page colour, rule, bar, rainbow or thumb blend over it can produce this value: red 254 is
// above every rainbow channel and every font colour, and the channels are unequal.
constexpr uint32_t untouched = 0xfe01fe;

// The sections a test has given, lines 1.. of each.
inline std::vector<std::vector<std::string>>& given_sections() {
    static std::vector<std::vector<std::string>> sections(section_count + 1);
    return sections;
}

// Makes lines the whole text of section s from line 1 on, the others as given before (empty
// at first), and runs the colour pass over them. A page loaded before views the old lines:
// load it again.
inline void set_section(int32_t s, const std::vector<std::string>& lines) {
    given_sections()[static_cast<size_t>(s)] = lines;
    replace_sections(given_sections());
}

// A page of n text lines of 80 cells, after colour_tag unless it is empty, closed by "<END>".
inline std::vector<std::string> text_page(int32_t n, const std::string& colour_tag) {
    std::vector<std::string> lines;
    if (!colour_tag.empty()) lines.push_back(colour_tag);
    for (int32_t i = 0; i < n; ++i) {
        std::string line(80, static_cast<char>('A' + i % 26));
        line[0] = static_cast<char>('0' + i % 10);
        lines.push_back(line);
    }
    lines.push_back("<END>");
    return lines;
}

using frame_probe::at;
using frame_probe::snapshot;

inline void clear_frame() { frame_probe::fill_frame(untouched); }

// Whether every pixel of row y in columns x0..x1 is untouched, or every one was written.
inline bool row_untouched(int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x <= x1; ++x) {
        if (at(x, y) != untouched) return false;
    }
    return true;
}

inline bool row_written(int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x <= x1; ++x) {
        if (at(x, y) == untouched) return false;
    }
    return true;
}

inline bool row_is(int32_t y, int32_t x0, int32_t x1, uint32_t colour) {
    for (int32_t x = x0; x <= x1; ++x) {
        if (at(x, y) != colour) return false;
    }
    return true;
}

// The page unit's share of a reader frame, over a blank stand-in for the background.
inline void draw_page_frame() {
    clear_frame();
    draw_scroll_thumb();
    handle_reader_keys();
    render_page(top_line);
    if (transition_phase > 0) step_page_transition();
}

}  // namespace page_fixture
