// SPDX-License-Identifier: GPL-2.0-or-later
// The loaded page, its scroll position and the stripe transition between sections.
#include "reader/page.h"

#include <algorithm>
#include <cstring>

#include "gfx/frame_buffer.h"
#include "gfx/screen_layout.h"
#include "reader/tags.h"

std::span<const std::string_view> page_lines;  // set by load_section only; drawn by render_page
int32_t page_end_line = 1;                     // set by load_section; 1 also when a section has no "<END>"
int32_t loaded_section = 1;                    // changes only when the closing stripes cover the box
int32_t current_section = 1;                   // set by begin_page_transition, so the panel names it at once
int32_t top_line = 0;                          // 1 after every load; moved by the scrolling procedures below
int32_t scroll_offset = 0;                     // 1 after every load; moved by the scrolling procedures below
int32_t transition_phase = transition_idle;    // set by begin_page_transition, run down by step_page_transition
int32_t transition_height = 0;                 // 1 at the start of a transition, +8 closing, -8 opening

// Stripes reach one row below the page box and its right edge, so the cover has no seam.
constexpr int32_t stripe_left = page_box.x;
constexpr int32_t stripe_right = right_of(page_box);
constexpr int32_t stripe_bottom = bottom_of(page_box) + 1;  // 556
constexpr int32_t stripe_step = 8;
constexpr int32_t scroll_step = 3;  // pixels per frame while a key or scroll icon is held

void reset_page() {
    page_end_line = 1;
    loaded_section = 1;
    current_section = 1;
    top_line = 0;
    scroll_offset = 0;
    transition_phase = transition_idle;
    transition_height = 0;
}

void choose_first_section(int32_t s) {
    current_section = s;
    loaded_section = s;
}

// The page is the section's own lines in the store, so loading costs what the section holds;
// only the first "<END>" within the line limit ends it.
void load_section(int32_t s) {
    page_lines = section_lines(s);
    page_end_line = 1;
    const size_t searched = std::min(page_lines.size(), static_cast<size_t>(section_line_count));
    for (size_t i = 0; i < searched; ++i) {
        if (page_lines[i] == end_tag) {
            page_end_line = static_cast<int32_t>(i);
            break;
        }
    }
    top_line = 1;
    scroll_offset = 1;
}

void begin_page_transition(int32_t s) {
    current_section = s;
    transition_phase = transition_closing;
    transition_height = 1;
}

void head_for_section(int32_t s) {
    if (s == current_section) return;
    if (transition_phase == transition_idle) {
        begin_page_transition(s);
        return;
    }
    current_section = s;
    // The height carries on from where it is, so the stripes turn round instead of jumping.
    transition_phase = s == loaded_section ? transition_opening : transition_closing;
}

static void black_row(int32_t row) {
    // Black is the all-zero word, so the stripe is a byte fill of its 729 pixels.
    std::memset(frame_buffer + row * frame_width + stripe_left, 0, (stripe_right - stripe_left + 1) * sizeof(uint32_t));
}

void step_page_transition() {
    int32_t top = page_box.y;
    int32_t bottom = stripe_bottom;
    while (top <= page_box.y + transition_height) {
        black_row(top);
        black_row(bottom);
        top += 2;
        bottom -= 2;
    }
    // Opening is tested first, so the swap to opening shows from the next frame on.
    if (transition_phase == transition_opening) {
        transition_height -= stripe_step;
        if (transition_height <= 0) transition_phase = transition_idle;
    }
    if (transition_phase == transition_closing) {
        transition_height += stripe_step;
        if (transition_height > page_box.h) {
            // Clamped, so the first opening frame always covers the whole box.
            transition_phase = transition_opening;
            transition_height = page_box.h;
            load_section(current_section);
            loaded_section = current_section;
        }
    }
}

bool page_scrolls() { return page_end_line > screenful_lines; }

int32_t last_top_line() { return page_end_line - screenful_lines; }

void scroll_step_up() {
    if (top_line > 0) scroll_offset += scroll_step;
    // The carry keeps every line where it was: one line up, one pitch less offset.
    if (scroll_offset > line_pitch) {
        scroll_offset -= line_pitch;
        if (top_line > 0) --top_line;
    }
}

void scroll_step_down() {
    if (top_line < last_top_line()) scroll_offset -= scroll_step;
    if (scroll_offset < -line_pitch) {
        scroll_offset += line_pitch;
        ++top_line;
    }
}

// The upper limit is applied first, so a page without room ends at line 0.
static int32_t within_limits(int32_t line) {
    if (line > last_top_line()) line = last_top_line();
    return line < 0 ? 0 : line;
}

void scroll_lines(int32_t lines) { top_line = within_limits(top_line + lines); }

void scroll_lines_resting(int32_t lines) {
    top_line += lines;
    if (top_line < 0) {
        top_line = 0;
        scroll_offset = 0;
    }
    if (top_line > last_top_line()) {
        top_line = last_top_line();
        scroll_offset = 0;
    }
}

void scroll_to_line(int32_t line) {
    scroll_offset = 0;
    top_line = within_limits(line);
}

void return_to(int32_t line, int32_t offset) {
    top_line = within_limits(line);
    scroll_offset = offset;
}

void hold_short_page_at_top() {
    if (page_scrolls()) return;
    top_line = 0;
    scroll_offset = 0;
}
