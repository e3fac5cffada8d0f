// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up, the intro loop, the hand-over to the reader's music, the reader loop and the end.
#include "program/lifecycle.h"

#include <cstdio>

#include "assets/psid_tune.h"
#include "controls/address.h"
#include "controls/menu.h"
#include "controls/pointers.h"
#include "controls/search.h"
#include "controls/shortcuts.h"
#include "controls/status_panel.h"
#include "controls/ticker.h"
#include "gfx/colours.h"
#include "gfx/frame_buffer.h"
#include "intro/intro_text.h"
#include "intro/scene.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "program/kept_place.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/scroll.h"

// Escape ends a loop only when it is down now and went down since the last look: a press
// that ended between two frames (0x0001), or one still held from the intro (0x8000), is no exit.
static bool escape_pressed() { return get_async_key_state(key_bound_to(act_end)) == key_down_and_pressed; }

// The intro and its tune play unless the reader asked to go straight to the reader.
static bool intro_wanted() { return !option_no_intro; }

void start_up_before_window() {
    reset_page();
    choose_first_section(option_section != 0 ? option_section : 1);
    reset_reader_keys();
    reset_ticker_speed();
    reset_menu();
    reset_tunes();
    if (option_resume) take_up_kept_place();
    assign_issue_title();
    prepare_logo();
    assign_normal_intro_texts();
    prepare_intro_font();
    build_menu_buttons();
    assign_tune_texts();
    assign_section_names();
    attach_tune_modules();
    build_pointer_images();
    build_content();
    build_ticker_text();
    // The chip of the intro tune takes half a second to make: the kit makes it on a thread of its
    // own, out of the launch's way.
    if (!option_mute && intro_wanted()) sid_prepare();
}

int32_t open_window() {
    window_set_close_allowed(false);
    window_set_mode(option_windowed);
    if (window_open("THE VELLORIX", 800, 600) == 0) return 0;
    if (option_verbose) std::fprintf(stderr, "vellorix: frames through %s\n", window_presentation());
    sleep_ms(5);
    window_set_wheel(1, 0);
    remember_wheel();
    sleep_ms(5);
    return 1;
}

void start_up_after_window() {
    build_colour_tables();
    decode_background();
    open_asked_section();  // the window exists now, and with it what it was asked to show
    load_section(current_section);
    if (option_resume) return_to_kept_line();
    hide_system_pointer();
    if (option_mute || !intro_wanted()) return;
    sid_start(psid_tune, static_cast<int32_t>(sizeof(psid_tune)), intro_sub_tune);
    sid_resume();
}

bool intro_should_end() {
    // Both are read every frame, so Escape's pressed-since bit is consumed here.
    const bool escape = escape_pressed();
    const bool button = window_left_button() != 0;
    return escape || button || window_close_requested();
}

// All three chord keys are queried every frame, whether or not the chord can still fire.
static void test_key_chord() {
    const int32_t first = get_async_key_state(chord_keys[0]);
    const int32_t second = get_async_key_state(chord_keys[1]);
    const int32_t third = get_async_key_state(chord_keys[2]);
    if (alternate_set == 0 && (first & second & third) != 0) switch_to_alternate_intro();
}

void draw_intro_frame() {
    swing_intro_wave(clock_seconds());
    draw_intro_bars();
    draw_intro_scene();
    draw_intro_scroller();
}

void run_intro_frame() {
    draw_intro_frame();
    window_update(frame_buffer);
    clear_frame_to_black();
    test_key_chord();
}

static void start_reader_music() {
    if (option_mute) {
        start_muted();
    } else {
        start_tune(current_tune);
    }
}

void hand_over() {
    sid_stop();
    forget_shortcut_presses();
    sleep_ms(50);
    start_reader_music();
}

// While the search field is open, Escape closes the field and only the field (the key table binds
// it to both, one in each scope).
bool reader_should_end() {
    const bool escape = escape_pressed();
    if (escape && search_open) {
        close_search();
        return quit_requested != 0 || window_close_requested();
    }
    return escape || quit_requested != 0 || window_close_requested();
}

// Each step draws over the ones before it: the menu's glows and the pointer lie on top.
void draw_reader_frame() {
    advance_rule_phase();
    copy_background();
    draw_scroll_thumb();
    handle_reader_keys();
    handle_shortcuts();
    render_page(top_line);
    if (transition_phase != transition_idle) step_page_transition();
    draw_selection_highlights();
    update_ticker();
    draw_status_panel();
    draw_search();
    update_mouse_menu();
    follow_address();
}

void run_reader_frame() {
    draw_reader_frame();
    window_update(frame_buffer);
    sleep_ms(1);
}

// Without a display nothing can be shown, so the one failure is said on the terminal.
int32_t run_magazine() {
    start_up_before_window();
    if (open_window() == 0) {
        std::fprintf(stderr, "vellorix: cannot open a display: %s\n", window_failure());
        return -1;
    }
    start_up_after_window();
    if (intro_wanted()) {
        while (!intro_should_end()) run_intro_frame();
        if (window_close_requested()) return 0;
        hand_over();
    } else {
        forget_shortcut_presses();
        start_reader_music();
    }
    while (!reader_should_end()) run_reader_frame();
    if (option_resume) keep_place();
    return 0;
}
