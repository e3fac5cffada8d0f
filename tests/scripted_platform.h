// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted stand-in for the platform: keys, mouse, wheel and clock per frame, captured
// frames and a record of every kit call, so the real loops run frame by frame with no display.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the user does from one presented frame to the next.
struct scripted_input {
    std::set<int32_t> keys_down;    // virtual keys held during the frame
    std::set<int32_t> keys_tapped;  // pressed and released between two frames (reads 0x0001)
    int32_t mouse_x = 0;
    int32_t mouse_y = 0;
    int32_t left_button = 0;
    int32_t wheel = 0;           // the kit's wheel counter
    std::string typed;           // text typed during the frame, UTF-8
    bool close_request = false;  // the window's close button was pressed
    int32_t asked_section = 0;   // a section asked for from beyond the frame, taken once
};

// script[i] is in force after i frames have been presented (script[0] before the first).
// Past its end the last entry stays in force.
extern std::vector<scripted_input> script;
extern int32_t frames_presented;  // window_update calls so far
extern int32_t frame_limit;       // a run presenting more frames fails the test
extern double scripted_clock;     // what clock_seconds returns
extern double clock_step;         // added to scripted_clock by every window_update
extern double clock_read_step;    // added to scripted_clock after every clock_seconds read
extern int32_t scripted_hours, scripted_minutes, scripted_seconds;  // local_time_of_day
extern int32_t window_open_result;                                  // what window_open returns
extern int32_t xm_play_result;                                      // what xm_play returns for an image
// The kept state, by name, which outlives reset_scripted_platform as files outlive a run.
extern std::map<std::string, std::string> kept_states;
extern std::string kept_state_read_fault;        // not empty: reading finds what it cannot read, for this reason
extern std::string kept_state_write_fault;       // not empty: writing fails for this reason
extern std::vector<std::string> platform_calls;  // "window_open THE VELLORIX 800 600", "xm_play 1 4242 1", ...
extern std::set<int32_t> frames_to_capture;      // frame numbers (1-based) whose pixels are kept
extern std::vector<std::vector<uint32_t>> captured_frames;  // in the order they were presented
extern std::vector<int32_t> captured_frame_numbers;
// Every place the program showed beyond the frame, apart from the record of calls, which it
// would fill a line a frame.
struct shown_place {
    int32_t section, first_line, last_line;
    bool operator==(const shown_place&) const = default;
};
extern std::vector<shown_place> shown_places;
// Called with every frame as it is presented (1-based number, 800 x 600 pixels), when set.
extern void (*frame_presented_hook)(int32_t frame, const uint32_t* pixels);

// Applies an input now, as if it had happened before the next query (tests that call the
// per-frame procedures directly use this instead of the script).
void apply_input(const scripted_input& input);
// Clears the script, the record and the captures; the input goes back to nothing held.
void reset_scripted_platform();
// Calls recorded so far that begin with prefix.
std::vector<std::string> calls_starting_with(const std::string& prefix);
