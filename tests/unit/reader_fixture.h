// SPDX-License-Identifier: GPL-2.0-or-later
// The real reader loop on the scripted platform over thirteen small sections of the test's own,
// with a key or some typing for one frame at a time.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "scripted_platform.h"

namespace reader_fixture {

// Section s holds lines[s - 1] (the colour pass runs over them) and then "<END>"; a section the
// test gives no lines holds a single line. Start-up, the intro's first frame and the hand-over
// have run; the record starts empty.
inline void start_reader(const std::vector<std::vector<std::string>>& lines) {
    start_up_before_window();
    for (int32_t s = 1; s <= section_count; ++s) {
        std::vector<std::string> text =
            static_cast<size_t>(s) <= lines.size() ? lines[static_cast<size_t>(s) - 1] : std::vector<std::string>{};
        if (text.empty()) text.push_back(" section " + std::to_string(s));
        text.push_back("<END>");
        page_fixture::set_section(s, text);
    }
    apply_colour_tags();
    open_window();
    start_up_after_window();
    run_intro_frame();
    hand_over();
    platform_calls.clear();
}

// n lines of text, each naming its number, for pages that scroll.
inline std::vector<std::string> numbered_lines(int32_t n) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= n; ++i) out.push_back(" line " + std::to_string(i));
    return out;
}

inline scripted_input keys(std::set<int32_t> down, std::string typed = "") {
    scripted_input input;
    input.keys_down = std::move(down);
    input.typed = std::move(typed);
    input.mouse_x = 400;  // in the page box, away from every button
    input.mouse_y = 300;
    return input;
}

// One reader frame as the loop runs it; false when the reader would end instead.
inline bool frame(const scripted_input& input) {
    apply_input(input);
    if (reader_should_end()) return false;
    run_reader_frame();
    return true;
}

// The keys held for one frame, then released for another.
inline void press(std::set<int32_t> down, std::string typed = "") {
    frame(keys(std::move(down), std::move(typed)));
    frame(keys({}));
}

inline void frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) frame(keys({}));
}

}  // namespace reader_fixture
