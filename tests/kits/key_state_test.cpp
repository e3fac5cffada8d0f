// SPDX-License-Identifier: GPL-2.0-or-later
// Key states from SDL key events read like an asynchronous key-state query.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "platform/sdl_keys.h"

namespace {

// Feeds SDL key events to note_key_event and checks what get_async_key_state then returns: 0x8000
// for a key held now, 0x0001 for a press since the previous query. A second table checks
// virtual_key_of, which turns SDL key codes into virtual-key numbers. The key state lives behind
// these calls and outlasts a table row.
constexpr int32_t sdl_escape = 27;  // SDL key codes, as SDL defines them
// SDL sets this bit in the code of a key without a character and keeps the scancode below it, so
// flag | 80 is the left arrow.
constexpr int32_t sdl_scancode_flag = 1 << 30;

struct key_event {
    bool down;
    bool repeat;
};

struct key_case {
    const char* name;
    std::vector<key_event> events;  // between two queries
    std::vector<int32_t> reads;     // consecutive queries afterwards, as unsigned 16 bits
};

}  // namespace

TEST(KeyState, QueriesReadDownNowAndPressedSince) {
    // Order matters, since nothing resets the key between rows: the auto-repeat row leaves it
    // held, and the release row lets go of it.
    const key_case cases[] = {
        {"press", {{true, false}}, {0x8001, 0x8000, 0x8000}},
        {"press and release between queries", {{true, false}, {false, false}}, {0x0001, 0}},
        {"auto-repeat is no new press", {{true, true}}, {0x8000, 0x8000}},
        {"release", {{false, false}}, {0, 0}},
        {"press, release, press", {{true, false}, {false, false}, {true, false}}, {0x8001, 0x8000}},
    };
    for (const key_case& c : cases) {
        for (const key_event& event : c.events) note_key_event(sdl_escape, event.down, event.repeat);
        for (size_t i = 0; i < c.reads.size(); ++i) {
            // Without the cast, a signed 16-bit result with its top bit set would be negative and
            // never equal 0x8001.
            EXPECT_EQ(static_cast<uint16_t>(get_async_key_state(vk_escape)), c.reads[i]) << c.name << ", read " << i;
        }
    }
}

TEST(KeyState, LettersDigitsArrowsAndEscapeMapToTheirVirtualKeys) {
    // Lower-case letters map to their capitals' codes, 'a' (97) to 65, and the space stands for
    // keys that map to nothing.
    const std::pair<int32_t, int32_t> keys[] = {{'a', 65},
                                                {'z', 90},
                                                {sdl_escape, 27},
                                                {sdl_scancode_flag | 80, 37},
                                                {sdl_scancode_flag | 82, 38},
                                                {sdl_scancode_flag | 79, 39},
                                                {sdl_scancode_flag | 81, 40},
                                                {'0', 48},
                                                {'1', 49},
                                                {'9', 57},
                                                {sdl_scancode_flag | 89, 49},  // the keypad's 1
                                                {sdl_scancode_flag | 97, 57},  // its 9
                                                {sdl_scancode_flag | 98, 48},  // its 0
                                                {' ', -1}};
    for (const auto& [key, vk] : keys) EXPECT_EQ(virtual_key_of(key), vk) << key;
}
