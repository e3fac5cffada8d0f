// SPDX-License-Identifier: GPL-2.0-or-later
// Golden frames: one scripted run of the whole magazine (the intro, the alternate intro, every
// section, the keys, scrolling, the wheel, dragging, every music button, the search and the
// quit cross) over the fixture issue in tests/golden/issue, its frames hashed and its kit calls
// recorded, against the table tests/golden/expected_frames.txt. A change of the code that
// changes no pixel and no call passes; any other fails and names the frame or call.
//
// The fixture is an issue of its own with the house's pictures, fonts and tunes from the tree,
// so an edit of the real issue's assets (or building another issue's folder) leaves the table
// as it is. When a change is meant to alter what the reader sees or hears, record it again:
//
//     VELLORIX_GOLDEN_RECORD=1 build/tests/golden_frames_test
//
// which rewrites the table in the source tree; commit it with the change. A failing frame is
// written to BUILD_DIR/golden-failures/ as a PPM picture, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "program/lifecycle.h"
#include "scripted_platform.h"

namespace {

const std::string table_path = std::string(VELLORIX_SOURCE_DIR) + "/tests/golden/expected_frames.txt";
const std::string failure_dir = std::string(VELLORIX_BINARY_DIR) + "/golden-failures";

// ---- the script: what the reader does, frame by frame

std::vector<scripted_input> run_script;
std::map<int32_t, std::string> marked;  // frame number -> what it shows
scripted_input held;                    // keys, mouse and wheel as they stay from frame to frame

// n frames with what is held now; typed text only reaches the first of them.
void frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        run_script.push_back(held);
        held.typed.clear();
    }
}

// The frame made under the input given last is hashed and named in the table.
void mark(const std::string& what) { marked[static_cast<int32_t>(run_script.size())] = what; }

void press(std::set<int32_t> keys, int32_t after = 2) {
    held.keys_down = std::move(keys);
    frames(1);
    held.keys_down.clear();
    frames(after);
}

void move_to(int32_t x, int32_t y) {
    held.mouse_x = x;
    held.mouse_y = y;
}

// A click of one frame at (x, y), then the mouse stays there.
void click(int32_t x, int32_t y, int32_t after) {
    move_to(x, y);
    held.left_button = 1;
    frames(1);
    held.left_button = 0;
    frames(after);
}

void type(const std::string& text, int32_t after = 2) {
    held.typed = text;
    frames(1 + after);
}

// The painted buttons' middles on the house's reader screen, as the reader aims at them.
struct place {
    const char* name;
    int32_t x, y;
};
constexpr place section_places[] = {
    {"", 0, 0},
    {"section 1", 156, 66},
    {"section 2", 156, 85},
    {"section 3", 156, 105},
    {"section 4", 156, 124},
    {"section 5", 156, 144},
    {"section 6", 623, 66},
    {"section 7", 623, 85},
    {"section 8", 623, 104},
    {"section 9", 623, 123},
    {"section 10", 623, 143},
    {"section 11", 351, 1},
    {"section 12", 709, 50},
    {"section 13", 74, 50},
};
constexpr place tune_places[] = {
    {"", 0, 0}, {"tune 1", 349, 24}, {"tune 2", 374, 24}, {"tune 3", 399, 24}, {"tune 4", 424, 24}};
constexpr place mute_place = {"mute", 741, 68};
constexpr place quit_place = {"quit", 38, 67};
constexpr place arrow_up_place = {"arrow up", 772, 114};
constexpr place arrow_down_place = {"arrow down", 772, 561};
constexpr place page_place = {"page", 400, 360};
constexpr place thumb_zone_place = {"thumb", 771, 300};
constexpr place aside_place = {"aside", 400, 590};  // the ticker strip: over nothing that acts

constexpr int32_t whole_transition = 100;  // 98 frames of stripes, and two to spare

void build_intro() {
    frames(1);
    mark("intro: the first frame");
    frames(1);
    mark("intro: the second frame, bars and scroller moved");
    frames(58);
    mark("intro: a second in");
    frames(90);
    mark("intro: the scroll text coming in");
    press({'V', 'L', 'X'}, 0);
    frames(2);
    mark("alternate intro: its logo and lines");
    frames(120);
    mark("alternate intro: its scroll text");
    press({'V', 'L', 'X'}, 30);
    mark("alternate intro: the chord again changes nothing");
    press({vk_escape}, 0);
}

void build_sections() {
    frames(1);
    mark("reader: its second frame, every button glowing");
    frames(30);
    mark("reader: the glows fading");
    frames(40);
    mark("reader: section 1 settled");
    click(section_places[2].x, section_places[2].y, 24);
    mark("section 2 chosen: the stripes closing over section 1");
    frames(36);
    mark("section 2 chosen: the stripes opening over section 2");
    frames(whole_transition - 61);
    mark("section 2 shown");
    for (int32_t s = 3; s <= 13; ++s) {
        click(section_places[s].x, section_places[s].y, whole_transition);
        mark(std::string(section_places[s].name) + " shown");
    }
    click(section_places[7].x, section_places[7].y, 10);
    click(section_places[8].x, section_places[8].y, 10);
    mark("another section clicked during a transition: nothing");
    frames(whole_transition);
}

void build_scrolling() {
    click(section_places[5].x, section_places[5].y, whole_transition);
    move_to(aside_place.x, aside_place.y);
    held.keys_down = {vk_down};
    frames(40);
    held.keys_down.clear();
    frames(1);
    mark("DOWN held for 40 frames");
    held.keys_down = {vk_up};
    frames(9);
    held.keys_down.clear();
    frames(1);
    mark("UP held for 9 frames");
    press({vk_page_down});
    mark("Page Down");
    press({vk_end});
    mark("End");
    press({vk_page_up});
    mark("Page Up");
    press({vk_home});
    mark("Home");
    held.wheel = -4;
    frames(2);
    mark("the wheel four notches towards the reader");
    held.wheel = -2;
    frames(2);
    mark("the wheel two notches back");
    move_to(page_place.x, page_place.y);
    frames(2);
    mark("the pointer over a page that scrolls");
    held.left_button = 1;
    frames(1);
    move_to(page_place.x, page_place.y + 120);
    frames(8);
    mark("dragging the page towards its end");
    move_to(page_place.x, page_place.y - 60);
    frames(4);
    mark("dragging the page back");
    held.left_button = 0;
    frames(2);
    move_to(thumb_zone_place.x, thumb_zone_place.y);
    frames(3);
    mark("the pointer on the thumb");
    held.left_button = 1;
    frames(2);
    move_to(thumb_zone_place.x, thumb_zone_place.y + 150);
    frames(3);
    mark("dragging the thumb");
    move_to(thumb_zone_place.x - 200, thumb_zone_place.y - 100);
    frames(3);
    mark("the thumb held with the pointer off the bar");
    held.left_button = 0;
    frames(2);
    move_to(arrow_down_place.x, arrow_down_place.y);
    held.left_button = 1;
    frames(20);
    mark("the lower arrow held");
    move_to(arrow_up_place.x, arrow_up_place.y);
    frames(12);
    held.left_button = 0;
    frames(1);
    mark("the upper arrow held");
    move_to(aside_place.x, aside_place.y);
    click(section_places[4].x, section_places[4].y, whole_transition);
    held.wheel = 3;
    frames(2);
    press({vk_down}, 4);
    mark("a short page: keys and wheel move nothing");
}

void build_ticker_and_music() {
    move_to(aside_place.x, aside_place.y);
    press({vk_left}, 30);
    press({vk_left}, 30);
    mark("the ticker sped up twice");
    held.keys_down = {vk_left, vk_right};
    frames(10);
    held.keys_down.clear();
    frames(1);
    for (int32_t i = 0; i < 4; ++i) press({vk_right}, 20);
    mark("the ticker reversed");
    press({vk_right}, 20);
    press({vk_left}, 5);
    press({vk_left}, 5);
    press({vk_left}, 20);
    mark("the ticker back to one pixel a frame");
    for (int32_t t = 2; t <= 4; ++t) {
        click(tune_places[t].x, tune_places[t].y, 20);
        mark(std::string(tune_places[t].name) + " chosen");
    }
    click(mute_place.x, mute_place.y, 20);
    mark("the sound switched off");
    click(tune_places[4].x, tune_places[4].y, 20);
    mark("the chosen tune clicked while muted: nothing");
    click(mute_place.x, mute_place.y, 20);
    mark("the sound on again");
    move_to(mute_place.x, mute_place.y);
    held.left_button = 1;
    frames(31);
    held.left_button = 0;
    frames(2);
    mark("the mute button held for 31 frames");
    click(tune_places[1].x, tune_places[1].y, 20);
    move_to(aside_place.x, aside_place.y);
    frames(2);
    mark("tune 1 chosen again");
}

void build_keys() {
    for (int32_t t = 0; t < 4; ++t) press({vk_f1 + 4 + t}, 20);
    mark("F5 to F8");
    press({'M'}, 20);
    mark("M: the sound off");
    press({'M'}, 20);
    press({vk_tab}, whole_transition);
    mark("Tab: the next section");
    press({vk_shift, vk_tab}, whole_transition);
    press({vk_shift, vk_tab}, whole_transition);
    mark("Shift+Tab twice: two sections back");
    press({'0'}, whole_transition);
    mark("0: the tenth section by its number key");
    press({vk_f1}, whole_transition);
    mark("F1: the help");
    press({vk_f1 + 10}, 2);
    mark("F11: the window switched");
}

void build_search() {
    type("/");
    mark("/ opens the search field");
    type("lanter");
    press({vk_backspace});
    type("rn");
    press({vk_backspace});
    type("n", 4);
    mark("the field holds 'lantern'");
    press({vk_return}, whole_transition);
    mark("Enter: the first match");
    press({vk_f1 + 2}, whole_transition);
    mark("F3: the next match");
    press({vk_f1 + 2}, whole_transition);
    press({vk_shift, vk_f1 + 2}, whole_transition);
    mark("Shift+F3: back one match");
    press({vk_escape}, 4);
    mark("Escape closes the field and the magazine goes on");
    press({vk_control, 'F'}, 2);
    type("zzq", 4);
    mark("Ctrl+F: a search that finds nothing");
    press({vk_escape}, 4);
    mark("the field closed again");
}

void build_script() {
    build_intro();
    build_sections();
    build_scrolling();
    build_ticker_and_music();
    build_keys();
    build_search();
    click(quit_place.x, quit_place.y, 2);
}

// ---- hashing what is presented

constexpr uint64_t fnv_basis = 14695981039346656037u;
constexpr uint64_t fnv_prime = 1099511628211u;

uint64_t hash_words(const uint32_t* words, size_t n, uint64_t h = fnv_basis) {
    for (size_t i = 0; i < n; ++i) {
        h ^= words[i];
        h *= fnv_prime;
    }
    return h;
}

std::string hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string frame_number(int32_t f) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", static_cast<int>(f));
    return text;
}

std::map<int32_t, std::string> expected_frames;  // frame -> hash, from the table
std::map<int32_t, uint64_t> frame_hashes;        // the marked frames as presented
uint64_t every_frame = fnv_basis;                // all frames, one after another

void write_ppm(int32_t f, const uint32_t* pixels) {
    std::filesystem::create_directories(failure_dir);
    std::ofstream out(failure_dir + "/golden-frame-" + frame_number(f) + ".ppm", std::ios::binary);
    out << "P6\n800 600\n255\n";
    for (int32_t i = 0; i < 800 * 600; ++i) {
        const char rgb[3] = {static_cast<char>(pixels[i] >> 16), static_cast<char>(pixels[i] >> 8),
                             static_cast<char>(pixels[i])};
        out.write(rgb, 3);
    }
}

void on_frame(int32_t f, const uint32_t* pixels) {
    const uint64_t h = hash_words(pixels, 800 * 600);
    every_frame = hash_words(reinterpret_cast<const uint32_t*>(&h), 2, every_frame);
    if (marked.count(f) == 0) return;
    frame_hashes[f] = h;
    const auto expected = expected_frames.find(f);
    if (expected != expected_frames.end() && expected->second != hex(h)) write_ppm(f, pixels);
}

// ---- the table

// Every call to the kits but the per-frame present and the pacing sleeps, with the number of
// the frame presented before it.
std::vector<std::string> kit_call_lines() {
    std::vector<std::string> lines;
    int32_t presented = 0;
    for (const std::string& call : platform_calls) {
        if (call == "window_update") {
            ++presented;
        } else if (call.rfind("sleep_ms", 0) != 0) {
            lines.push_back("call " + frame_number(presented) + " " + call);
        }
    }
    return lines;
}

std::vector<std::string> table_of_run(int32_t status) {
    std::vector<std::string> lines;
    for (const auto& [f, what] : marked) {
        const auto h = frame_hashes.find(f);
        lines.push_back("frame " + frame_number(f) + " " + (h == frame_hashes.end() ? "none" : hex(h->second)) + " " +
                        what);
    }
    for (const std::string& call : kit_call_lines()) lines.push_back(call);
    lines.push_back("presented " + frame_number(frames_presented) + " " + hex(every_frame) + " every frame");
    lines.push_back("exit " + std::to_string(status));
    return lines;
}

std::vector<std::string> read_table() {
    std::vector<std::string> lines;
    std::ifstream in(table_path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
        if (line.rfind("frame ", 0) == 0) expected_frames[std::stoi(line.substr(6, 6))] = line.substr(13, 16);
    }
    return lines;
}

void write_table(const std::vector<std::string>& lines) {
    std::ofstream out(table_path);
    out << "# Golden frames of the scripted run in tests/golden/golden_frames_test.cpp over the fixture\n"
           "# issue tests/golden/issue: each marked frame's hash and what it shows, every kit call but\n"
           "# the per-frame present and the sleeps with the frame before it, a hash of every frame, the\n"
           "# exit status. Made by the test; record it again with\n"
           "#     VELLORIX_GOLDEN_RECORD=1 build/tests/golden_frames_test\n";
    for (const std::string& line : lines) out << line << "\n";
}

}  // namespace

TEST(GoldenFrames, TheScriptedRunShowsAndPlaysWhatTheTableRecords) {
    const bool recording = std::getenv("VELLORIX_GOLDEN_RECORD") != nullptr;
    const std::vector<std::string> expected = recording ? std::vector<std::string>{} : read_table();
    if (!recording) {
        ASSERT_FALSE(expected.empty()) << "no table at " << table_path << "; record it (see the test)";
    }
    build_script();
    script = run_script;
    frame_limit = static_cast<int32_t>(run_script.size()) + 10;
    frame_presented_hook = on_frame;
    const int32_t status = run_magazine();
    frame_presented_hook = nullptr;
    const std::vector<std::string> actual = table_of_run(status);
    if (recording) {
        write_table(actual);
        std::printf("golden frames: recorded %zu lines in %s\n", actual.size(), table_path.c_str());
        return;
    }
    // Line by line, so a change names the first frames and calls it touched.
    int32_t differences = 0;
    for (size_t i = 0; i < std::max(actual.size(), expected.size()) && differences < 12; ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(nothing)";
        const std::string got = i < actual.size() ? actual[i] : "(nothing)";
        if (want == got) continue;
        ++differences;
        ADD_FAILURE() << "golden table line " << i + 1 << " differs:\n  expected: " << want << "\n  actual:   " << got;
    }
    if (differences > 0) {
        ADD_FAILURE() << "what the reader sees or hears has changed; differing frames are in " << failure_dir
                      << ". If the change is meant, record the table again: VELLORIX_GOLDEN_RECORD=1 "
                      << "build/tests/golden_frames_test";
    }
}
