// SPDX-License-Identifier: GPL-2.0-or-later
// Every service the magazine needs from outside: window kit, keys, clock, music kits.
// The real bindings live in platform/*.cpp (SDL2, libxmp, libsidplayfp), and in platform/web/
// where a browser page differs (the window, the waits, libsidplay2); the tests link
// tests/scripted_platform.cpp in their place.
#pragma once
#include <cstdint>
#include <string>

// Window kit. The frame and every mouse position are 800 x 600 whatever the display.
// false: close requests and Alt+F4 are ignored while the window fills the screen; in a
// window of the desktop its close button still ends the program.
void window_set_close_allowed(bool allowed);
// Before window_open: false for full screen at the desktop's size, true for a resizable window
// at the largest whole multiple of 800 x 600 that fits the desktop's work area.
void window_set_mode(bool windowed);
void window_switch_mode();  // full screen <-> window, while the program runs
int32_t window_open(const char* title, int32_t width, int32_t height);  // 0 when no display
const char* window_failure();  // after window_open gave 0: why, in words ("the X display :5 does not answer")
// The close button of a window of the desktop was pressed (full screen ignores close requests
// while they are not allowed): the run ends as if the reader had quit.
bool window_close_requested();
// After window_open: how the frames reach the screen and what paces them, one line for people
// (VELLORIX_PRESENTATION=software or accelerated in the environment forces the path).
const char* window_presentation();
void window_set_wheel(int32_t step, int32_t counter);
int32_t window_wheel();                         // +step per notch away from the user
int32_t window_mouse_x();                       // 0..799
int32_t window_mouse_y();                       // 0..599
int32_t window_left_button();                   // 1 while held
int32_t window_update(const uint32_t* pixels);  // drains events, presents 800 x 600 0x00RRGGBB
// The text typed since the last call, UTF-8 as the keyboard's layout gives it; then it is gone.
const char* window_typed_text();
// The reader's place, for a kit that shows it beyond the frame (a web page's address, title and
// text layer follow it): the section chosen, from 1, and the first and last of its lines on
// screen. The desktop's window has nowhere to show it.
void window_show_place(int32_t section, int32_t first_line, int32_t last_line);
// A section asked for from beyond the frame (a web page's address, Back and Forward), from 1,
// or 0 when none waits; asking takes it.
int32_t window_asked_section();

// Virtual-key codes the program asks about.
constexpr int32_t vk_escape = 27;
constexpr int32_t vk_left = 37;
constexpr int32_t vk_up = 38;
constexpr int32_t vk_right = 39;
constexpr int32_t vk_down = 40;
constexpr int32_t vk_0 = 48;  // the number keys, on the main block or the keypad, are vk_0 .. vk_0 + 9
constexpr int32_t vk_a = 65;  // letters are vk_a .. vk_a + 25
constexpr int32_t vk_backspace = 8;
constexpr int32_t vk_tab = 9;
constexpr int32_t vk_return = 13;
constexpr int32_t vk_shift = 16;  // either Shift, Ctrl or Alt key
constexpr int32_t vk_control = 17;
constexpr int32_t vk_alt = 18;
constexpr int32_t vk_page_up = 33;
constexpr int32_t vk_page_down = 34;
constexpr int32_t vk_end = 35;
constexpr int32_t vk_home = 36;
constexpr int32_t vk_f1 = 112;  // function keys are vk_f1 .. vk_f1 + 11; those the reader binds:
constexpr int32_t vk_f3 = 114;
constexpr int32_t vk_f5 = 116;
constexpr int32_t vk_f6 = 117;
constexpr int32_t vk_f7 = 118;
constexpr int32_t vk_f8 = 119;
constexpr int32_t vk_f11 = 122;

// Bit 15 (0x8000, so the value is negative) while the key is down; bit 0 when it went down
// since the previous query of the same key. Querying clears bit 0.
int16_t get_async_key_state(int32_t virtual_key);
constexpr int16_t key_down_and_pressed = static_cast<int16_t>(0x8001);  // held now, and went down since the last look

// Operating system.
double clock_seconds();  // monotonic, seconds
void sleep_ms(int32_t milliseconds);
void hide_system_pointer();
void local_time_of_day(int32_t* hours, int32_t* minutes, int32_t* seconds);

// Kept state: a few lines of text the program keeps between runs under a name, on the desktop
// in the user's XDG state folder; a platform that keeps nothing reads nothing and writes
// nowhere. Writing replaces the text whole or leaves the old one.
constexpr int32_t kept_nothing = 0;     // nothing is kept under the name
constexpr int32_t kept_read = 1;        // text holds what is kept
constexpr int32_t kept_unreadable = 2;  // something is there but cannot be read; text says why
int32_t kept_state_read(const char* name, std::string& text);
std::string kept_state_write(const char* name, const std::string& text);  // empty, or why not
std::string kept_state_where(const char* name);                           // for messages; empty when nowhere

// XM kit: stops what plays, then with flags 1 starts the image (looping). Nonzero when started.
int32_t xm_play(const uint8_t* image, int32_t length, int32_t flags);

// PSID kit: sub-tune is zero-based. Output starts paused until sid_resume.
// Readies the emulated chip on a thread of the kit's own, which starts once the window shows
// its first frame, so that neither the launch nor sid_start waits for it.
void sid_prepare();
void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune);
void sid_resume();
void sid_stop();
