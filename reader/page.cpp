// The loaded page, its scroll position and the stripe transition between sections.
#include "reader/page.h"

#include <cstring>

#include "frame/lifecycle.h"
#include "gfx/frame_buffer.h"

std::string page_lines[section_line_count];  // written by load_section only; drawn by render_page
int32_t page_end_line = 1;      // set by load_section; 1 also when a section has no "<END>"
int32_t loaded_section = 1;     // changes only when the closing stripes cover the box
int32_t top_line = 0;           // 1 after every load; moved by scrolling and the mouse menu
int32_t scroll_offset = 0;      // 1 after every load; moved by scrolling and the mouse menu
int32_t transition_phase = 0;   // set by begin_page_transition, run down by step_page_transition
int32_t transition_height = 0;  // 1 at the start of a transition, +8 closing, -8 opening

// Stripes reach one row below the page box and its right edge, so the cover has no seam.
constexpr int32_t stripe_left = page_box_left;
constexpr int32_t stripe_right = page_box_right;
constexpr int32_t stripe_bottom = page_box_bottom + 1;  // 556
constexpr int32_t stripe_step = 8;

void load_section(int32_t s) {
    page_end_line = 1;
    // Every line is copied, also those after "<END>"; only the first "<END>" ends the page.
    for (int32_t i = 0; i < section_line_count; ++i) {
        const std::string& line = section_text[s][i];
        // Most lines past "<END>" are empty; emptying a string is cheaper than assigning one.
        if (line.empty()) {
            page_lines[i].clear();
        } else {
            page_lines[i] = line;
        }
        if (page_end_line == 1 && page_lines[i] == "<END>") {
            page_end_line = i;
        }
    }
    top_line = 1;
    scroll_offset = 1;
}

void begin_page_transition(int32_t s) {
    current_section = s;
    transition_phase = 1;
    transition_height = 1;
}

static void black_row(int32_t row) {
    // Black is the all-zero word, so the stripe is a byte fill of its 729 pixels.
    std::memset(frame_buffer + row * frame_width + stripe_left, 0, (stripe_right - stripe_left + 1) * sizeof(uint32_t));
}

void step_page_transition() {
    int32_t top = page_box_top;
    int32_t bottom = stripe_bottom;
    while (top <= page_box_top + transition_height) {
        black_row(top);
        black_row(bottom);
        top += 2;
        bottom -= 2;
    }
    // Opening is tested first, so the swap to opening shows from the next frame on.
    if (transition_phase == 2) {
        transition_height -= stripe_step;
        if (transition_height <= 0) {
            transition_phase = 0;
        }
    }
    if (transition_phase == 1) {
        transition_height += stripe_step;
        if (transition_height > page_box_height) {
            // Clamped, so the first opening frame always covers the whole box.
            transition_phase = 2;
            transition_height = page_box_height;
            load_section(current_section);
            loaded_section = current_section;
        }
    }
}
