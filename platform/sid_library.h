// SPDX-License-Identifier: GPL-2.0-or-later
// Loading and unloading the SID engine module for the PSID kit: while it is loaded the kit
// makes, plays and closes engines through it; unloaded, nothing of the emulator is left.
#pragma once
#include <cstdint>

struct sid_engine;  // made and owned by the module

// Loads the module from beside the program (or where it is installed) unless it is loaded.
// False when it is not there or does not load; the kit then plays nothing.
bool open_sid_library();
// Unloads the module with its tables; every engine it made must be closed first.
void close_sid_library();
bool sid_library_open();  // loaded now

// The module's entry points (platform/sid_module.h); each does nothing, or gives null or
// false, while the module is not loaded.
sid_engine* make_library_chip();
bool load_library_tune(sid_engine* engine, const uint8_t* image, int32_t length, int32_t sub_tune, bool repeatable);
bool play_library_tune(sid_engine* engine, int16_t* samples, int32_t count);
void close_library_chip(sid_engine* engine);
