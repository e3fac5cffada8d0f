// SPDX-License-Identifier: GPL-2.0-or-later
// The SID engine module opened with dlopen and its four entry points looked up by name.
#include "platform/sid_library.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/free_memory.h"
#include "platform/sid_module.h"

#ifndef VELLORIX_SID_MODULE_DIR
#define VELLORIX_SID_MODULE_DIR "../lib/games/vellorix"
#endif

using make_chip_entry = sid_engine* (*)();
using load_tune_entry = int32_t (*)(sid_engine*, const uint8_t*, int32_t, int32_t, int32_t);
using play_entry = int32_t (*)(sid_engine*, int16_t*, int32_t);
using close_entry = void (*)(sid_engine*);

// The loaded module and its entry points: all null, or all set, by open_sid_library; cleared
// by close_sid_library. The kit calls them only from one thread at a time.
static void* module = nullptr;
static make_chip_entry module_make_chip = nullptr;
static load_tune_entry module_load_tune = nullptr;
static play_entry module_play = nullptr;
static close_entry module_close = nullptr;

// Beside the program in a build folder; installed, in the library folder the build names
// relative to the program's own (VELLORIX_SID_MODULE_DIR).
static void* load_module() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return nullptr;
    const std::string folder = base;
    SDL_free(base);
    for (const std::string& path :
         {folder + sid_module_name, folder + VELLORIX_SID_MODULE_DIR + "/" + sid_module_name}) {
        void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (loaded != nullptr) return loaded;
    }
    return nullptr;
}

bool open_sid_library() {
    if (module != nullptr) return true;
    void* loaded = load_module();
    if (loaded == nullptr) return false;
    module_make_chip = reinterpret_cast<make_chip_entry>(dlsym(loaded, "vellorix_sid_make_chip"));
    module_load_tune = reinterpret_cast<load_tune_entry>(dlsym(loaded, "vellorix_sid_load_tune"));
    module_play = reinterpret_cast<play_entry>(dlsym(loaded, "vellorix_sid_play"));
    module_close = reinterpret_cast<close_entry>(dlsym(loaded, "vellorix_sid_close"));
    module = loaded;
    if (module_make_chip == nullptr || module_load_tune == nullptr || module_play == nullptr ||
        module_close == nullptr) {
        close_sid_library();  // another module of the same name
        return false;
    }
    return true;
}

void close_sid_library() {
    if (module == nullptr) return;
    module_make_chip = nullptr;
    module_load_tune = nullptr;
    module_play = nullptr;
    module_close = nullptr;
    dlclose(module);
    module = nullptr;
    give_back_free_memory();
}

bool sid_library_open() { return module != nullptr; }

sid_engine* make_library_chip() { return module_make_chip != nullptr ? module_make_chip() : nullptr; }

bool load_library_tune(sid_engine* engine, const uint8_t* image, int32_t length, int32_t sub_tune, bool repeatable) {
    return module_load_tune != nullptr && module_load_tune(engine, image, length, sub_tune, repeatable ? 1 : 0) != 0;
}

bool play_library_tune(sid_engine* engine, int16_t* samples, int32_t count) {
    return module_play != nullptr && module_play(engine, samples, count) != 0;
}

void close_library_chip(sid_engine* engine) {
    if (module_close != nullptr && engine != nullptr) module_close(engine);
}
