// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted platform: the platform interface played from a script, frame by frame.
#include "scripted_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

// Plays the platform's window, input, clock, kept state and sound calls from plain globals that a
// test sets before a run and reads after it. window_open puts script[0] in force; each
// window_update then counts the frame, captures it if asked, calls the hook, moves the clock and
// applies the next entry. Between two frames the queries therefore read one input, less what they
// take from it: key presses, typed text and the asked section are handed out once. Calls such as
// window_open and xm_play leave a line in platform_calls, which calls_starting_with searches.
std::vector<scripted_input> script;
int32_t frames_presented = 0;
int32_t frame_limit = 200000;
double scripted_clock = 1000.0;
double clock_step = 1.0 / 60.0;
// At 0 the clock stands still between frames, so a loop that waits on clock_seconds without
// presenting needs a step above 0 to end.
double clock_read_step = 0.0;
int32_t scripted_hours = 12, scripted_minutes = 34, scripted_seconds = 56;
int32_t window_open_result = 1;
int32_t xm_play_result = 1;
std::map<std::string, std::string> kept_states;
std::string kept_state_read_fault;
std::string kept_state_write_fault;
std::vector<std::string> platform_calls;
std::set<int32_t> frames_to_capture;
std::vector<std::vector<uint32_t>> captured_frames;
std::vector<int32_t> captured_frame_numbers;
std::vector<shown_place> shown_places;
void (*frame_presented_hook)(int32_t frame, const uint32_t* pixels) = nullptr;

static scripted_input current_input;  // what the user does now
static bool key_down[256];
// A press stays here until get_async_key_state reads that key; a new frame does not clear it.
static bool key_pressed[256];
static int32_t wheel_step = 1;
static int32_t wheel_base = 0;  // counter set by window_set_wheel, before scripted turns

static void record(const std::string& call) { platform_calls.push_back(call); }

// Presses come from comparing the new input with the keys held before, so a key held through two
// entries counts as one press.
void apply_input(const scripted_input& input) {
    for (int32_t vk = 0; vk < 256; ++vk) {
        const bool down = input.keys_down.count(vk) != 0;
        // Must run before key_down takes the new state, or no key would ever seem newly pressed.
        if (down && !key_down[vk]) key_pressed[vk] = true;
        key_down[vk] = down;
        if (input.keys_tapped.count(vk) != 0) key_pressed[vk] = true;
    }
    current_input = input;
}

// The clock, its steps, frame_limit, the results, the faults, the hook and the wheel's step and
// base keep their values, so a test that changes one must set it back itself.
void reset_scripted_platform() {
    script.clear();
    platform_calls.clear();
    frames_to_capture.clear();
    captured_frames.clear();
    captured_frame_numbers.clear();
    shown_places.clear();
    frames_presented = 0;
    std::memset(key_down, 0, sizeof key_down);
    std::memset(key_pressed, 0, sizeof key_pressed);
    current_input = scripted_input{};
}

std::vector<std::string> calls_starting_with(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : platform_calls) {
        // rfind from position 0 can match only at the start: "sid_st" finds sid_start and
        // sid_stop.
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
}

// The script's entry for the frame that comes next, if it has one.
static void apply_script_entry() {
    // Past the script's end nothing is applied, so text or a section already taken does not come
    // back with the last entry.
    if (static_cast<size_t>(frames_presented) < script.size())
        apply_input(script[static_cast<size_t>(frames_presented)]);
}

void window_set_close_allowed(bool allowed) {
    record(std::string("window_set_close_allowed ") + (allowed ? "1" : "0"));
}

void window_set_mode(bool windowed) { record(std::string("window_set_mode ") + (windowed ? "1" : "0")); }

void window_switch_mode() { record("window_switch_mode"); }

// Text typed in a frame is read once, as the kit hands it over once.
const char* window_typed_text() {
    // Static so that the returned pointer outlives the call; the next call overwrites the text.
    static std::string handed_out;
    handed_out = current_input.typed;
    current_input.typed.clear();
    return handed_out.c_str();
}

int32_t window_open(const char* title, int32_t width, int32_t height) {
    record("window_open " + std::string(title) + " " + std::to_string(width) + " " + std::to_string(height));
    apply_script_entry();
    return window_open_result;
}

const char* window_failure() { return "the scripted display is off"; }

bool window_close_requested() { return current_input.close_request; }

int32_t kept_state_read(const char* name, std::string& text) {
    record("kept_state_read " + std::string(name));
    // A read fault wins over a kept text of that name, and its reason is handed back in text.
    if (!kept_state_read_fault.empty()) {
        text = kept_state_read_fault;
        return kept_unreadable;
    }
    const auto kept = kept_states.find(name);
    if (kept == kept_states.end()) return kept_nothing;
    text = kept->second;
    return kept_read;
}

std::string kept_state_write(const char* name, const std::string& text) {
    record("kept_state_write " + std::string(name));
    // A failed write leaves the earlier kept text in place; an empty result means written.
    if (!kept_state_write_fault.empty()) return kept_state_write_fault;
    kept_states[name] = text;
    return "";
}

std::string kept_state_where(const char* name) { return "/kept/" + std::string(name); }
const char* window_presentation() { return "scripted frames"; }

void window_set_wheel(int32_t step, int32_t counter) {
    record("window_set_wheel " + std::to_string(step) + " " + std::to_string(counter));
    wheel_step = step;
    wheel_base = counter;
}

void window_show_place(int32_t section, int32_t first_line, int32_t last_line) {
    shown_places.push_back({section, first_line, last_line});
}

int32_t window_asked_section() {
    const int32_t asked = current_input.asked_section;
    current_input.asked_section = 0;
    return asked;
}

// A running count, not a change since the last read: base 100, step 5 and 2 scripted notches give
// 110.
int32_t window_wheel() { return wheel_base + wheel_step * current_input.wheel; }
int32_t window_mouse_x() { return current_input.mouse_x; }
int32_t window_mouse_y() { return current_input.mouse_y; }
int32_t window_left_button() { return current_input.left_button; }

int32_t window_update(const uint32_t* pixels) {
    // Counted first, so the capture, the hook and the limit below see 1 for the first frame.
    ++frames_presented;
    record("window_update");
    if (frames_to_capture.count(frames_presented) != 0) {
        // Copies 480000 pixels, so a captured frame's buffer must hold that many.
        captured_frames.emplace_back(pixels, pixels + 800 * 600);
        captured_frame_numbers.push_back(frames_presented);
    }
    if (frame_presented_hook != nullptr) frame_presented_hook(frames_presented, pixels);
    if (frames_presented > frame_limit) {
        std::fprintf(stderr, "scripted platform: more than %d frames presented\n", frame_limit);
        std::abort();
    }
    scripted_clock += clock_step;
    apply_script_entry();
    return 1;
}

int16_t get_async_key_state(int32_t virtual_key) {
    if (virtual_key < 0 || virtual_key > 255) return 0;
    // A newly held key reads 0x8001 once, then 0x8000; as int16_t both are negative.
    const int32_t state = (key_down[virtual_key] ? 0x8000 : 0) | (key_pressed[virtual_key] ? 1 : 0);
    key_pressed[virtual_key] = false;
    return static_cast<int16_t>(state);
}

double clock_seconds() {
    const double now = scripted_clock;
    scripted_clock += clock_read_step;
    return now;
}
// Only recorded: sleeping does not move scripted_clock.
void sleep_ms(int32_t milliseconds) { record("sleep_ms " + std::to_string(milliseconds)); }
void hide_system_pointer() { record("hide_system_pointer"); }

void local_time_of_day(int32_t* hours, int32_t* minutes, int32_t* seconds) {
    *hours = scripted_hours;
    *minutes = scripted_minutes;
    *seconds = scripted_seconds;
}

int32_t xm_play(const uint8_t* image, int32_t length, int32_t flags) {
    record("xm_play " + std::string(image != nullptr ? "1 " : "0 ") + std::to_string(length) + " " +
           std::to_string(flags));
    // Without an image, or with flags other than 1, the result is 0 whatever xm_play_result holds.
    return image != nullptr && flags == 1 ? xm_play_result : 0;
}

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    record("sid_start " + std::string(image != nullptr ? "1 " : "0 ") + std::to_string(length) + " " +
           std::to_string(sub_tune));
}

void sid_prepare() { record("sid_prepare"); }
void sid_resume() { record("sid_resume"); }
void sid_stop() { record("sid_stop"); }
