// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel: issue title in the bar, then section, tune, composer and the time of day.
#include "controls/status_panel.h"

#include <cstdio>
#include <vector>

#include "gfx/colours.h"
#include "gfx/glyphs.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "platform/platform.h"
#include "reader/content.h"
#include "reader/page.h"

std::string panel_notice;        // set by show_panel_notice only
int32_t panel_notice_count = 1;  // set by show_panel_notice only

constexpr size_t row_cells = static_cast<size_t>(panel_cells);
constexpr size_t notice_rows = 3;

void show_panel_notice(const std::string& text, int32_t count) {
    panel_notice = text;
    panel_notice_count = count;
}

// The text in rows of at most row_cells, broken at blanks (a longer word is cut); a text that
// needs more rows ends the last one with "...".
static std::vector<std::string> notice_lines(const std::string& text) {
    std::vector<std::string> rows(1);
    size_t at = 0;
    while (at < text.size()) {
        const size_t blank = text.find(' ', at);
        std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? text.size() : blank + 1;
        while (!word.empty()) {
            std::string& row = rows.back();
            const size_t used = row.empty() ? 0 : row.size() + 1;  // a blank before the word
            if (used + word.size() <= row_cells) {
                row += (row.empty() ? "" : " ") + word;
                word.clear();
            } else if (row.empty()) {
                row = word.substr(0, row_cells);
                word.erase(0, row_cells);
            } else {
                rows.emplace_back();
            }
        }
    }
    if (rows.size() > notice_rows) {
        rows.resize(notice_rows);
        rows.back() = rows.back().substr(0, row_cells - 3) + "...";
    }
    return rows;
}

// Every line but the title is cut to the blue panel of the background picture.
static void draw_panel_line(int32_t y, std::string_view text, int32_t variant) {
    draw_text(status_panel.x, y, text, status_panel.x, right_of(status_panel), status_panel.y, bottom_of(status_panel),
              variant);
}

// Which module plays and who composed it, or that the sound is off.
static void draw_tune_lines() {
    draw_panel_line(panel_module_row, "MODULE PLAYING:", panel_label_variant);
    if (sound_off == 1) {
        draw_panel_line(panel_title_row, "Sound is switched off.", panel_value_variant);
    } else {
        draw_panel_line(panel_title_row, tune_title[current_tune], panel_value_variant);
        draw_panel_line(panel_composer_label_row, "COMPOSED BY:", panel_label_variant);
        draw_panel_line(panel_composer_row, tune_composer[current_tune], panel_value_variant);
    }
}

void draw_status_panel() {
    draw_text(title_bar.x, title_bar.y, issue_title, title_bar.x, right_of(title_bar), title_bar.y,
              bottom_of(title_bar), panel_label_variant);
    draw_panel_line(panel_viewing_row, "VIEWING:", panel_label_variant);
    draw_panel_line(panel_section_row, section_names[current_section], panel_value_variant);
    if (!panel_notice.empty()) {
        // The notice over the three rows of the tune's lines.
        const std::string label = panel_notice_count > 1
                                      ? "SOURCE FAULT 1 OF " + std::to_string(panel_notice_count) + ":"
                                      : std::string("SOURCE FAULT:");
        draw_panel_line(panel_module_row, label, panel_label_variant);
        const int32_t rows[notice_rows] = {panel_title_row, panel_composer_label_row, panel_composer_row};
        const std::vector<std::string> lines = notice_lines(panel_notice);
        for (size_t i = 0; i < lines.size(); ++i) draw_panel_line(rows[i], lines[i], panel_value_variant);
    } else {
        draw_tune_lines();
    }
    // The wall clock is asked every frame; the panel keeps nothing between frames.
    int32_t hours = 0, minutes = 0, seconds = 0;
    local_time_of_day(&hours, &minutes, &seconds);
    char line[48];
    std::snprintf(line, sizeof line, "SYSTEM TIME: %02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    draw_panel_line(panel_time_row, line, panel_label_variant);
}
