// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's place as the window kit shows it beyond the frame, and the sections it asks for.
#include "controls/address.h"

#include "gfx/screen_layout.h"
#include "platform/platform.h"
#include "reader/content.h"
#include "reader/page.h"

static bool is_section(int32_t s) { return s >= 1 && s <= section_count; }

void open_asked_section() {
    const int32_t asked = window_asked_section();
    if (is_section(asked)) choose_first_section(asked);
}

// A section asked for while a transition runs waits in the kit until the page is still.
void follow_address() {
    if (transition_phase == transition_idle) {
        const int32_t asked = window_asked_section();
        if (is_section(asked) && asked != current_section) begin_page_transition(asked);
    }
    window_show_place(current_section, top_line, top_line + screenful_lines - 1);
}
