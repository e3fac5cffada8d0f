// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's place between runs, for --resume: the section, line and tune left last time,
// kept per issue as a few lines of text in the platform's kept state.
#pragma once
#include <cstdint>
#include <string>

struct reader_place {
    int32_t section = 1;  // 1..section_count
    int32_t line = 1;     // top_line, 0..5000; a shorter page puts it within its limits
    int32_t offset = 1;   // scroll_offset, -12..12
    int32_t tune = 1;     // 1..4
};

std::string place_text(const reader_place& place);
// The place a text keeps; empty, or the fault found first ("line 2: ...") when it keeps none.
std::string read_place_text(const std::string& text, reader_place& place);

// Start-up, before the first section is loaded: the kept place's section (unless --section
// names one) and tune become the reader's, or, when the kept text is damaged, a note says so
// and the reader starts as it always does.
void take_up_kept_place();
void return_to_kept_line();  // once the first section is loaded: the kept line, when it is that section's
void keep_place();           // at the end: the place now, written whole, or a note why not
