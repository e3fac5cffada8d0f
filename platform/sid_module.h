// SPDX-License-Identifier: GPL-2.0-or-later
// The entry points of the SID engine module (vellorix-sid.so: libsidplayfp and reSIDfp behind
// four C functions), which the PSID kit loads for the intro and unloads after it. The library
// keeps its filter and resampling tables, about 22 MB, in statics that only unloading frees.
#pragma once
#include <cstdint>

struct sid_engine;  // made, used and freed inside the module only

extern "C" {
// A player with its chip, the filter on; null when the chip cannot be made. The slow part
// (half a second: the module's first chip builds the tables).
sid_engine* vellorix_sid_make_chip();
// Loads a PSID image into a made chip and runs the init of sub_tune (zero-based), for mono
// 44100 Hz; repeatable as load_sid_tune takes it. 1 when it loaded, 0 when not.
int32_t vellorix_sid_load_tune(sid_engine* engine, const uint8_t* image, int32_t length, int32_t sub_tune,
                               int32_t repeatable);
// Renders count mono samples. 1 while the tune plays; 0 once its code crashed, the samples
// then left unwritten.
int32_t vellorix_sid_play(sid_engine* engine, int16_t* samples, int32_t count);
void vellorix_sid_close(sid_engine* engine);
}

// The module's file name; it lies beside the program, or in the library folder it is installed to.
constexpr const char* sid_module_name = "vellorix-sid.so";
