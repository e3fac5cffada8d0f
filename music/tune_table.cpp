// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table: the embedded modules, their lengths, titles and composers.
#include "music/tune_table.h"

#include "assets/tune_modules.h"

static_assert(tune_module_count == tune_count, "the build composes one module for every tune of the catalogue");

const uint8_t* tune_module[tune_count + 1] = {};  // set by attach_tune_modules, read-only afterwards
int32_t tune_module_size[tune_count + 1] = {};    // set by attach_tune_modules
std::string tune_title[tune_count + 1];           // set by assign_tune_texts
std::string tune_composer[tune_count + 1];        // set by assign_tune_texts

void assign_tune_texts() {
    for (int32_t n = 1; n <= tune_count; ++n) {
        tune_title[n] = compiled_tune_titles[n];
        tune_composer[n] = compiled_tune_composers[n];
    }
}

// The lengths are those of the bytes compiled in, never a field read from inside a module.
void attach_tune_modules() {
    for (int32_t n = 1; n <= tune_count; ++n) {
        tune_module[n] = tune_module_images[n];
        tune_module_size[n] = tune_module_sizes[n];
    }
}

void replace_tune_texts(const std::vector<std::string>& titles, const std::vector<std::string>& composers) {
    for (int32_t n = 1; n <= tune_count; ++n) {
        tune_title[n] = titles[static_cast<size_t>(n)];
        tune_composer[n] = composers[static_cast<size_t>(n)];
    }
}
