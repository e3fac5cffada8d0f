// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table of the reader's four modules: the images compiled in and what the status
// panel shows of them.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t tune_count = 4;

extern const uint8_t* tune_module[tune_count + 1];  // complete XM images, rows 1..4
extern int32_t tune_module_size[tune_count + 1];    // their lengths in bytes, from the embedded images
extern std::string tune_title[tune_count + 1];      // as the status panel shows it, at most 27 cells
extern std::string tune_composer[tune_count + 1];   // the composer credit the status panel shows

void assign_tune_texts();    // start-up: the titles and composer credits of rows 1..4
void attach_tune_modules();  // start-up: rows 1..4 point at the embedded modules and take their lengths
