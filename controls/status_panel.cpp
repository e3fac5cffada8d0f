// The status panel: issue title in the bar, then section, tune, composer and the time of day.
#include "controls/status_panel.h"

#include <cstdio>

#include "frame/lifecycle.h"
#include "frame/tunes.h"
#include "gfx/glyphs.h"
#include "platform/platform.h"
#include "reader/content.h"

// The blue panel of the background picture; every line but the title is cut to it.
constexpr int32_t panel_left = 266;
constexpr int32_t panel_right = 511;
constexpr int32_t panel_top = 61;
constexpr int32_t panel_bottom = 150;
constexpr int32_t value_colour = 9;
constexpr int32_t label_colour = 10;

static void draw_panel_line(int32_t y, std::string_view text, int32_t variant) {
    draw_text(panel_left, y, text, panel_left, panel_right, panel_top, panel_bottom, variant);
}

void draw_status_panel() {
    draw_text(282, 40, issue_title, 282, 502, 40, 55, label_colour);
    draw_panel_line(61, "VIEWING:", label_colour);
    draw_panel_line(74, section_names[current_section], value_colour);
    draw_panel_line(87, "MODULE PLAYING:", label_colour);
    if (sound_off == 1) {
        draw_panel_line(101, "Sound is switched off.", value_colour);
    } else {
        draw_panel_line(101, tune_title[current_tune], value_colour);
        draw_panel_line(114, "COMPOSED BY:", label_colour);
        draw_panel_line(127, tune_composer[current_tune], value_colour);
    }
    // The wall clock is asked every frame; the panel keeps nothing between frames.
    int32_t hours = 0, minutes = 0, seconds = 0;
    local_time_of_day(&hours, &minutes, &seconds);
    char line[48];
    std::snprintf(line, sizeof line, "SYSTEM TIME: %02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    draw_panel_line(141, line, label_colour);
}
