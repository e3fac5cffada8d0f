// The program's only control flow: start-up, intro loop, hand-over, reader loop, end.
#pragma once
#include <cstdint>
#include <string>

extern int32_t current_section;     // section the reader has chosen, 1..13
extern int32_t quit_requested;      // 1 once the quit button was clicked; ends the reader loop
extern int32_t rule_phase;          // +14 every reader frame; drives the rainbow rule
extern int32_t alternate_set;       // 1 once the intro's key chord has fired
extern double intro_wave;           // top row of the swinging bars, 45.0 .. 215.0
extern double intro_wave_previous;  // intro_wave of the previous intro frame
extern int32_t wave_increasing;     // 1 when intro_wave rose since the previous frame
extern std::string intro_lines[6];  // the five centred intro lines, 1..5
extern std::string intro_scroll_text;  // 61 spaces, then the scroll text
extern std::string issue_title;     // "THE VELLORIX 25"

// The three letter keys held together that switch the intro to its alternate set.
constexpr int32_t chord_keys[3] = {'V', 'L', 'X'};

int32_t run_magazine();             // the whole run; the process's exit status
void start_up_before_window();      // start-up steps up to the content build
int32_t open_window();              // 0 when the display cannot be opened
void start_up_after_window();       // colour tables, background, first section, intro tune
bool intro_should_end();
void run_intro_frame();
void hand_over();
bool reader_should_end();
void draw_reader_frame();           // every step of a reader frame but presenting it
void run_reader_frame();
