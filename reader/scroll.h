// Line scrolling by keys, the ticker speed keys and the scroll thumb.
#pragma once
#include <cstdint>

extern int32_t ticker_speed;        // ticker pixels per frame, -5..5, changed only by LEFT and RIGHT
extern int32_t speed_key_latch;     // 0 none, 1 LEFT seen held, 2 RIGHT seen held

void scroll_step_up();
void scroll_step_down();
void handle_reader_keys();
void draw_scroll_thumb();
