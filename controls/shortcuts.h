// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys: one table binds every key the reader knows to what it does, and the
// reader's loop, --help and the manual page's check all read it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

// What a key does; each action is a procedure of the unit that owns what it changes.
enum key_action : int32_t {
    act_scroll_up,  // while held, outside a transition: 3 pixels a frame
    act_scroll_down,
    act_ticker_faster,  // once a press: the ticker's speed one lower (further left), down to -5
    act_ticker_slower,  // one higher: slower, stopped, then backwards, up to 5
    act_screenful_up,
    act_screenful_down,
    act_first_screenful,
    act_last_screenful,
    act_next_section,
    act_previous_section,
    act_help_section,  // the section the catalogue places at the help button
    act_section,       // the section numbered by the binding's argument, when the catalogue has it
    act_tune,          // the tune of the binding's argument
    act_sound,         // off and on again
    act_find,          // opens the search field
    act_window,        // full screen <-> window
    act_end,           // ends the reader (the loop tests it, Escape's exact state)
    act_next_match,    // in the search field
    act_previous_match,
    act_take_back,
    act_close_field,
};

// How a binding's key is read each frame.
enum key_reading : int32_t {
    read_held,     // down now or pressed since the last look, queried afresh each step
    read_latched,  // the same, but counted once until the key is seen released
    read_pressed,  // pressed since the last look: once a press, a held key's repeats never count
    read_typed,    // the character typed, as the keyboard's layout gives it
    read_by_loop,  // down now and pressed since the last look (0x8001), tested by the reader loop
};

// Where a binding acts: on the page, in the open search field, or in both.
enum key_scope : int32_t { scope_page, scope_field, scope_both };

constexpr int32_t with_shift = 1, with_control = 2, with_alt = 4;

struct key_binding {
    int32_t key;  // virtual-key code, or the character of a read_typed binding
    key_reading reading;
    int32_t with;     // modifiers that must be held
    int32_t without;  // modifiers that must not be
    key_scope scope;
    key_action action;
    int32_t argument;       // the tune of act_tune, the section of act_section
    std::string_view name;  // as --help and the manual page write it; "" when a neighbour names it
    std::string_view does;  // --help's words; neighbours doing the same share a line
};

// In --help's order, which is also the order in which a frame's keys act. The arrows are read
// UP, DOWN, then LEFT and RIGHT for their release and LEFT and RIGHT again for a new press.
constexpr key_binding key_bindings[] = {
    {vk_up, read_held, 0, 0, scope_both, act_scroll_up, 0, "Up", "scroll the page"},
    {vk_down, read_held, 0, 0, scope_both, act_scroll_down, 0, "Down", "scroll the page"},
    {vk_page_down, read_pressed, 0, 0, scope_page, act_screenful_down, 0, "Page Down", "a screenful less a line"},
    {vk_page_up, read_pressed, 0, 0, scope_page, act_screenful_up, 0, "Page Up", "a screenful less a line"},
    {vk_home, read_pressed, 0, 0, scope_page, act_first_screenful, 0, "Home", "the first, the last screenful"},
    {vk_end, read_pressed, 0, 0, scope_page, act_last_screenful, 0, "End", "the first, the last screenful"},
    {vk_left, read_latched, 0, 0, scope_both, act_ticker_faster, 0, "Left", "the ticker faster"},
    {vk_right, read_latched, 0, 0, scope_both, act_ticker_slower, 0, "Right", "the ticker slower, still, backwards"},
    {vk_tab, read_pressed, 0, with_shift, scope_page, act_next_section, 0, "Tab", "the next, the previous section"},
    {vk_tab, read_pressed, with_shift, 0, scope_page, act_previous_section, 0, "Shift+Tab",
     "the next, the previous section"},
    {vk_0 + 1, read_pressed, 0, 0, scope_page, act_section, 1, "1 to 9, 0", "sections 1 to 10"},
    {vk_0 + 2, read_pressed, 0, 0, scope_page, act_section, 2, "", "sections 1 to 10"},
    {vk_0 + 3, read_pressed, 0, 0, scope_page, act_section, 3, "", "sections 1 to 10"},
    {vk_0 + 4, read_pressed, 0, 0, scope_page, act_section, 4, "", "sections 1 to 10"},
    {vk_0 + 5, read_pressed, 0, 0, scope_page, act_section, 5, "", "sections 1 to 10"},
    {vk_0 + 6, read_pressed, 0, 0, scope_page, act_section, 6, "", "sections 1 to 10"},
    {vk_0 + 7, read_pressed, 0, 0, scope_page, act_section, 7, "", "sections 1 to 10"},
    {vk_0 + 8, read_pressed, 0, 0, scope_page, act_section, 8, "", "sections 1 to 10"},
    {vk_0 + 9, read_pressed, 0, 0, scope_page, act_section, 9, "", "sections 1 to 10"},
    {vk_0, read_pressed, 0, 0, scope_page, act_section, 10, "", "sections 1 to 10"},
    {vk_f1, read_pressed, 0, 0, scope_page, act_help_section, 0, "F1", "the interface help"},
    {vk_f5, read_pressed, 0, 0, scope_page, act_tune, 1, "F5 to F8", "tunes 1 to 4"},
    {vk_f6, read_pressed, 0, 0, scope_page, act_tune, 2, "", "tunes 1 to 4"},
    {vk_f7, read_pressed, 0, 0, scope_page, act_tune, 3, "", "tunes 1 to 4"},
    {vk_f8, read_pressed, 0, 0, scope_page, act_tune, 4, "", "tunes 1 to 4"},
    {'M', read_pressed, 0, with_control, scope_page, act_sound, 0, "M", "the sound off and on"},
    {'F', read_pressed, with_control, 0, scope_page, act_find, 0, "Ctrl+F", "search the issue"},
    {'/', read_typed, 0, 0, scope_page, act_find, 0, "/", "search the issue"},
    {vk_f11, read_pressed, 0, 0, scope_both, act_window, 0, "F11", "a window or the whole screen"},
    {vk_return, read_pressed, with_alt, 0, scope_both, act_window, 0, "Alt+Enter", "a window or the whole screen"},
    {vk_escape, read_by_loop, 0, 0, scope_page, act_end, 0, "Escape", "end the program, as the cross does"},
    {vk_return, read_pressed, 0, with_alt, scope_field, act_next_match, 0, "Enter", "the next match"},
    {vk_f3, read_pressed, 0, with_shift, scope_field, act_next_match, 0, "F3", "the next match"},
    {vk_f3, read_pressed, with_shift, 0, scope_field, act_previous_match, 0, "Shift+F3", "the match before"},
    {vk_backspace, read_pressed, 0, 0, scope_field, act_take_back, 0, "Backspace", "take back a letter"},
    {vk_escape, read_by_loop, 0, 0, scope_field, act_close_field, 0, "Escape", "close the field"},
};

// The key a binding of this action reads (its first), for the loop's own test of Escape.
constexpr int32_t key_bound_to(key_action action) {
    for (const key_binding& b : key_bindings)
        if (b.action == action) return b.key;
    return 0;
}

constexpr int32_t latch_none = 0;  // no speed key seen held; else 1 + which read_latched binding was

extern int32_t speed_key_latch;  // latch_none, or the latched binding; cleared when its key is released

void reset_reader_keys();   // no speed key seen
void handle_reader_keys();  // the held and latched keys, once a reader frame before the page is drawn
void handle_shortcuts();    // the pressed and typed keys, right after
// As the reader starts: presses and typing of the intro, when none of these keys is read, are
// let go rather than acted on in the reader's first frame.
void forget_shortcut_presses();
// The keys as --help lists them, one line a binding or a run of bindings that do the same.
std::string keys_help(key_scope scope);
