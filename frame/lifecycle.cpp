// Start-up, the intro loop, the hand-over to the reader's music, the reader loop and the end.
#include "frame/lifecycle.h"

#include <cmath>

#include "assets/psid_tune.h"
#include "controls/menu.h"
#include "controls/status_panel.h"
#include "controls/ticker.h"
#include "frame/tunes.h"
#include "gfx/frame_buffer.h"
#include "intro/intro_text.h"
#include "intro/scene.h"
#include "platform/platform.h"
#include "reader/content.h"
#include "reader/page.h"
#include "reader/render.h"
#include "reader/scroll.h"

int32_t current_section = 1;
int32_t quit_requested = 0;
int32_t rule_phase = 0;
int32_t alternate_set = 0;
double intro_wave = 70.0;
double intro_wave_previous = 0.0;
int32_t wave_increasing = 0;
std::string intro_lines[6];
std::string intro_scroll_text;
std::string issue_title;

// Escape ends a loop only when it is down now and went down since the last look: a press
// that ended between two frames (0x0001), or one still held from the intro (0x8000), is no exit.
static bool escape_pressed() { return get_async_key_state(vk_escape) == static_cast<int16_t>(0x8001); }

void start_up_before_window() {
    issue_title = "THE VELLORIX 25";
    prepare_logo();
    assign_normal_intro_texts();
    prepare_intro_font();
    assign_tune_texts();
    assign_section_names();
    set_tune_module_sizes();
    ticker_text = std::string(101, ' ');
    build_content();
}

int32_t open_window() {
    window_set_close_allowed(false);
    window_set_mode(false, false);
    if (window_open("THE VELLORIX", 800, 600) == 0) {
        return 0;
    }
    sleep_ms(5);
    window_set_wheel(1, 0);
    wheel_seen = window_wheel();
    sleep_ms(5);
    return 1;
}

void start_up_after_window() {
    build_colour_tables();
    decode_background();
    load_section(current_section);
    hide_system_pointer();
    sid_start(psid_tune, static_cast<int32_t>(sizeof(psid_tune)), 2);
    sid_resume();
}

bool intro_should_end() {
    // Both are read every frame, so Escape's pressed-since bit is consumed here.
    const bool escape = escape_pressed();
    const bool button = window_left_button() != 0;
    return escape || button;
}

// All three chord keys are queried every frame, whether or not the chord can still fire.
static void test_key_chord() {
    const int32_t first = get_async_key_state(chord_keys[0]);
    const int32_t second = get_async_key_state(chord_keys[1]);
    const int32_t third = get_async_key_state(chord_keys[2]);
    if (alternate_set == 0 && (first & second & third) != 0) {
        alternate_set = 1;
        assign_alternate_intro_texts();
        intro_scroll_pos = 1;
        intro_scroll_shift = 0.0;
    }
}

void run_intro_frame() {
    intro_wave_previous = intro_wave;
    intro_wave = std::sin(clock_seconds() * 4.0) * 85.0 + 130.0;
    wave_increasing = intro_wave > intro_wave_previous ? 1 : 0;
    draw_intro_bars();
    draw_intro_scene();
    draw_intro_scroller();
    window_update(frame_buffer);
    for (uint32_t& pixel : frame_buffer) {
        pixel = 0;
    }
    test_key_chord();
}

void hand_over() {
    sid_stop();
    sleep_ms(50);
    start_tune(current_tune);
}

bool reader_should_end() {
    const bool escape = escape_pressed();
    return escape || quit_requested != 0;
}

// Each step draws over the ones before it: the menu's glows and the pointer lie on top.
void draw_reader_frame() {
    rule_phase = static_cast<int32_t>(static_cast<uint32_t>(rule_phase) + 14u);  // wraps after a month, never overflows
    copy_background();
    draw_scroll_thumb();
    handle_reader_keys();
    render_page(top_line);
    if (transition_phase > 0) step_page_transition();
    draw_selection_highlights();
    update_ticker();
    draw_status_panel();
    update_mouse_menu();
}

void run_reader_frame() {
    draw_reader_frame();
    window_update(frame_buffer);
    sleep_ms(1);
}

int32_t run_magazine() {
    start_up_before_window();
    if (open_window() == 0) {
        return -1;
    }
    start_up_after_window();
    while (!intro_should_end()) {
        run_intro_frame();
    }
    hand_over();
    while (!reader_should_end()) {
        run_reader_frame();
    }
    return 0;
}
