// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's shortcut keys. Each acts once per press: a key's "pressed since the last look"
// bit, which a held key's repeats never set.
#include "controls/shortcuts.h"

#include <string>

#include "controls/search.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "reader/page.h"

constexpr int32_t help_section = 12;
constexpr int32_t first_tune_key = vk_f1 + 4;  // F5..F8 for tunes 1..4
constexpr int32_t window_key = vk_f1 + 10;     // F11
constexpr int32_t next_match_key = vk_f1 + 2;  // F3
// The number keys choose sections as the section buttons do: 1..9 the first nine, 0 the tenth.
constexpr int32_t number_key_section[10] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // by digit

static bool pressed(int32_t vk) { return (get_async_key_state(vk) & 1) != 0; }
static bool held(int32_t vk) { return get_async_key_state(vk) < 0; }

// Every key is asked every frame, so a press made while it could not act is not kept for later.
struct key_presses {
    bool shift, control, alt;
    bool page_up, page_down, home, end, tab, help, next_match, enter, backspace, find, sound, window;
    bool tune[tune_count + 1];
    int32_t numbered_section;  // the section a number key chose, 0 for none
};

static key_presses read_keys() {
    key_presses k{};
    k.shift = held(vk_shift);
    k.control = held(vk_control);
    k.alt = held(vk_alt);
    k.page_up = pressed(vk_page_up);
    k.page_down = pressed(vk_page_down);
    k.home = pressed(vk_home);
    k.end = pressed(vk_end);
    k.tab = pressed(vk_tab);
    k.help = pressed(vk_f1);
    k.next_match = pressed(next_match_key);
    k.enter = pressed(vk_return);
    k.backspace = pressed(vk_backspace);
    k.find = pressed('F');
    k.sound = pressed('M');
    k.window = pressed(window_key);
    for (int32_t t = 1; t <= tune_count; ++t) k.tune[t] = pressed(first_tune_key + t - 1);
    for (int32_t digit = 0; digit <= 9; ++digit) {
        if (pressed(vk_0 + digit)) k.numbered_section = number_key_section[digit];
    }
    return k;
}

static bool any_press(const key_presses& k) {
    bool tune = false;
    for (int32_t t = 1; t <= tune_count; ++t) tune = tune || k.tune[t];
    return tune || k.numbered_section != 0 || k.page_up || k.page_down || k.home || k.end || k.tab || k.help ||
           k.next_match || k.enter || k.backspace || k.find || k.sound || k.window || held(vk_up) || held(vk_down);
}

// The page keys move within the same limits as the wheel; Home and End rest at offset 0.
static void move_page(const key_presses& k) {
    if (!page_scrolls()) return;
    const int32_t screenful = screenful_lines - 1;
    if (k.page_down) scroll_lines(screenful);
    if (k.page_up) scroll_lines(-screenful);
    if (k.home) scroll_to_line(0);
    if (k.end) scroll_to_line(last_top_line());
}

void forget_shortcut_presses() {
    read_keys();
    window_typed_text();
}

void handle_shortcuts() {
    const std::string typed = window_typed_text();
    const key_presses k = read_keys();
    follow_search_jump();
    if (k.window || (k.alt && k.enter)) window_switch_mode();
    if (search_open) {
        update_search_field(typed, (k.enter && !k.alt) || (k.next_match && !k.shift), k.next_match && k.shift,
                            k.backspace);
        return;
    }
    if (!typed.empty() || any_press(k)) clear_search_mark();
    if ((k.control && k.find) || typed.find('/') != std::string::npos) {
        open_search();
        return;
    }
    move_page(k);
    // Sections chosen by key while a transition runs add up: Tab counts on from its target.
    if (k.tab)
        head_for_section(k.shift ? (current_section + section_count - 2) % section_count + 1
                                 : current_section % section_count + 1);
    if (k.numbered_section != 0) head_for_section(k.numbered_section);
    if (k.help) head_for_section(help_section);
    for (int32_t t = 1; t <= tune_count; ++t) {
        if (k.tune[t] && t != current_tune) choose_tune(t);
    }
    if (k.sound && !k.control) switch_sound();
}
