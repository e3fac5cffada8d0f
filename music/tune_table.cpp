// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table: the four embedded modules, their lengths, titles and composers.
#include "music/tune_table.h"

#include "assets/tune1_xm.h"
#include "assets/tune2_xm.h"
#include "assets/tune3_xm.h"
#include "assets/tune4_xm.h"

const uint8_t* tune_module[tune_count + 1] = {};  // set by attach_tune_modules, read-only afterwards
int32_t tune_module_size[tune_count + 1] = {};    // set by attach_tune_modules
std::string tune_title[tune_count + 1];           // set by assign_tune_texts
std::string tune_composer[tune_count + 1];        // set by assign_tune_texts

void assign_tune_texts() {
    tune_title[1] = "Brighter Than Tuesday";
    tune_composer[1] = "Quillfen";
    tune_title[2] = "Amber Tide Hours";
    tune_composer[2] = "Mossbelle";
    tune_title[3] = "Steelpulse Corridor";
    tune_composer[3] = "Tindervolt";
    tune_title[4] = "Pocket Comet";
    tune_composer[4] = "Bleepwick";
}

// The lengths are those of the bytes compiled in, never a field read from inside a module.
void attach_tune_modules() {
    const uint8_t* const images[tune_count + 1] = {nullptr, tune1_xm, tune2_xm, tune3_xm, tune4_xm};
    const int32_t sizes[tune_count + 1] = {0, sizeof(tune1_xm), sizeof(tune2_xm), sizeof(tune3_xm), sizeof(tune4_xm)};
    for (int32_t n = 1; n <= tune_count; ++n) {
        tune_module[n] = images[n];
        tune_module_size[n] = sizes[n];
    }
}
