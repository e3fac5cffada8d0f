// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys, read through their table: the held and latched ones step by step as the
// scrolling and the ticker want them, the pressed ones once a frame each.
#include "controls/shortcuts.h"

#include "controls/search.h"
#include "controls/ticker.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "reader/page.h"

int32_t speed_key_latch = latch_none;  // lets a held speed key count once; cleared on its release

constexpr int32_t key_codes = 256;
constexpr int32_t action_count = act_close_field + 1;

void reset_reader_keys() { speed_key_latch = latch_none; }

// Down now or pressed since the last look; every call is a fresh query and clears the latter.
static bool key_held(int32_t virtual_key) { return get_async_key_state(virtual_key) != 0; }
static bool key_down(int32_t virtual_key) { return get_async_key_state(virtual_key) < 0; }

static void act_while_held(key_action action) {
    if (transition_phase != transition_idle) return;
    if (action == act_scroll_up) scroll_step_up();
    if (action == act_scroll_down) scroll_step_down();
}

static void act_once_latched(key_action action) { change_ticker_speed(action == act_ticker_faster ? -1 : 1); }

// Each test queries its key even when the other half of the condition already fails, so the
// latched keys are asked twice a frame and a tap shorter than a frame is seen only once.
void handle_reader_keys() {
    for (const key_binding& b : key_bindings) {
        if (b.reading == read_held && key_held(b.key)) act_while_held(b.action);
    }
    int32_t latch = latch_none;
    for (const key_binding& b : key_bindings) {
        if (b.reading != read_latched) continue;
        ++latch;
        const bool released = !key_held(b.key);
        if (speed_key_latch == latch && released) speed_key_latch = latch_none;
    }
    latch = latch_none;
    for (const key_binding& b : key_bindings) {
        if (b.reading != read_latched) continue;
        ++latch;
        if (key_held(b.key) && speed_key_latch != latch) {
            act_once_latched(b.action);
            speed_key_latch = latch;
        }
    }
}

// One frame's presses: every pressed key is asked once a frame, whether or not it can act, so
// a press made while it could not is not kept for later.
struct frame_keys {
    bool pressed[key_codes] = {};
    bool any = false;  // any press, or a scroll key down: the search mark goes
    int32_t modifiers = 0;
};

static frame_keys read_frame_keys() {
    frame_keys k;
    bool asked[key_codes] = {};
    k.modifiers = (key_down(vk_shift) ? with_shift : 0) | (key_down(vk_control) ? with_control : 0) |
                  (key_down(vk_alt) ? with_alt : 0);
    for (const key_binding& b : key_bindings) {
        if (b.reading == read_pressed && !asked[b.key]) {
            asked[b.key] = true;
            k.pressed[b.key] = (get_async_key_state(b.key) & 1) != 0;
            k.any = k.any || k.pressed[b.key];
        }
    }
    return k;
}

static bool in_scope(key_scope scope) { return scope == scope_both || (scope == scope_field) == search_open; }

// The bindings that fire this frame: their key pressed or typed, their modifiers right, their scope open.
struct fired_bindings {
    bool action[action_count] = {};
    bool tune[tune_count + 1] = {};
    int32_t section = 0;  // of the last number key in the table's order, 0 for none
};

static fired_bindings fired_by(const frame_keys& k, const std::string& typed) {
    fired_bindings fired;
    for (const key_binding& b : key_bindings) {
        const bool struck = (b.reading == read_pressed && k.pressed[b.key]) ||
                            (b.reading == read_typed && typed.find(static_cast<char>(b.key)) != std::string::npos);
        const bool modifiers = (k.modifiers & b.with) == b.with && (k.modifiers & b.without) == 0;
        if (!struck || !modifiers || !in_scope(b.scope)) continue;
        fired.action[b.action] = true;
        if (b.action == act_tune) fired.tune[b.argument] = true;
        if (b.action == act_section) fired.section = b.argument;
    }
    return fired;
}

// The page keys move within the same limits as the wheel; Home and End rest at offset 0.
static void act_on_page(key_action action) {
    const int32_t screenful = screenful_lines - 1;
    switch (action) {
    case act_screenful_down:
        if (page_scrolls()) scroll_lines(screenful);
        break;
    case act_screenful_up:
        if (page_scrolls()) scroll_lines(-screenful);
        break;
    case act_first_screenful:
        if (page_scrolls()) scroll_to_line(0);
        break;
    case act_last_screenful:
        if (page_scrolls()) scroll_to_line(last_top_line());
        break;
    // Sections chosen by key while a transition runs add up: Tab counts on from its target.
    case act_next_section: head_for_section(current_section % section_count + 1); break;
    case act_previous_section: head_for_section((current_section + section_count - 2) % section_count + 1); break;
    case act_help_section: head_for_section(section_at_button(help_button)); break;
    case act_sound: switch_sound(); break;
    default: break;
    }
}

void forget_shortcut_presses() {
    read_frame_keys();
    window_typed_text();
}

// The window first, in either scope; then the field's keys while it is open, or else the
// search, which takes the frame, and the page's keys in the table's order.
void handle_shortcuts() {
    const std::string typed = window_typed_text();
    const frame_keys k = read_frame_keys();
    const fired_bindings fired = fired_by(k, typed);
    follow_search_jump();
    if (fired.action[act_window]) window_switch_mode();
    if (search_open) {
        update_search_field(typed, fired.action[act_next_match], fired.action[act_previous_match],
                            fired.action[act_take_back]);
        return;
    }
    bool scroll_key_down = false;
    for (const key_binding& b : key_bindings) {
        if (b.reading == read_held && !scroll_key_down) scroll_key_down = key_down(b.key);
    }
    if (!typed.empty() || k.any || scroll_key_down) clear_search_mark();
    if (fired.action[act_find]) {
        open_search();
        return;
    }
    bool acted[action_count] = {};
    for (const key_binding& b : key_bindings) {
        if (b.scope != scope_page || !fired.action[b.action] || acted[b.action]) continue;
        acted[b.action] = true;
        if (b.action == act_tune) {
            for (int32_t t = 1; t <= tune_count; ++t) {
                if (fired.tune[t] && t != current_tune) choose_tune(t);
            }
        } else if (b.action == act_section) {
            if (fired.section <= section_count) head_for_section(fired.section);
        } else {
            act_on_page(b.action);
        }
    }
}

std::string keys_help(key_scope scope) {
    std::string out;
    std::string names, does;
    const auto finish_line = [&]() {
        if (names.empty()) return;
        out += "  " + names + std::string(names.size() < 20 ? 20 - names.size() : 1, ' ') + does + "\n";
        names.clear();
    };
    for (const key_binding& b : key_bindings) {
        const bool listed = scope == scope_field ? b.scope == scope_field : b.scope != scope_field;
        if (!listed) continue;
        if (b.does != does) finish_line();
        does = b.does;
        if (!b.name.empty()) names += (names.empty() ? "" : ", ") + std::string(b.name);
    }
    finish_line();
    return out;
}
