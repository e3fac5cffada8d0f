// Key states from SDL key events read like an asynchronous key-state query.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "platform/sdl_keys.h"

namespace {

SDL_KeyboardEvent key_event(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_KeyboardEvent event{};
    event.type = type;
    event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.repeat = repeat;
    event.keysym.sym = key;
    return event;
}

struct key_case {
    const char* name;
    std::vector<SDL_KeyboardEvent> events;  // between two queries
    std::vector<int32_t> reads;             // consecutive queries afterwards, as unsigned 16 bits
};

}  // namespace

TEST(KeyState, QueriesReadDownNowAndPressedSince) {
    const key_case cases[] = {
        {"press", {key_event(SDL_KEYDOWN, SDLK_ESCAPE)}, {0x8001, 0x8000, 0x8000}},
        {"press and release between queries", {key_event(SDL_KEYDOWN, SDLK_ESCAPE), key_event(SDL_KEYUP, SDLK_ESCAPE)}, {0x0001, 0}},
        {"auto-repeat is no new press", {key_event(SDL_KEYDOWN, SDLK_ESCAPE, 1)}, {0x8000, 0x8000}},
        {"release", {key_event(SDL_KEYUP, SDLK_ESCAPE)}, {0, 0}},
    };
    for (const key_case& c : cases) {
        for (const SDL_KeyboardEvent& event : c.events) note_key_event(event);
        for (size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_EQ(static_cast<uint16_t>(get_async_key_state(vk_escape)), c.reads[i]) << c.name << ", read " << i;
        }
    }
}

TEST(KeyState, LettersAndArrowsMapToTheirVirtualKeys) {
    const std::pair<SDL_Keycode, int32_t> keys[] = {{SDLK_a, 65}, {SDLK_z, 90}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
                                                    {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}};
    for (const auto& [key, vk] : keys) {
        note_key_event(key_event(SDL_KEYDOWN, key));
        EXPECT_EQ(static_cast<uint16_t>(get_async_key_state(vk)), 0x8001) << vk;
        note_key_event(key_event(SDL_KEYUP, key));
        EXPECT_EQ(get_async_key_state(vk), 0) << vk;
    }
}
