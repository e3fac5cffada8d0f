// SPDX-License-Identifier: GPL-2.0-or-later
// The tune table of the reader's modules: the images compiled in and what the status panel
// shows of them, as the catalogue lists them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/content_data.h"  // tune_count, the catalogue's

extern const uint8_t* tune_module[tune_count + 1];  // complete XM images, rows 1..tune_count
extern int32_t tune_module_size[tune_count + 1];    // their lengths in bytes, from the embedded images
extern std::string tune_title[tune_count + 1];      // as the status panel shows it, at most 27 cells
extern std::string tune_composer[tune_count + 1];   // the composer credit the status panel shows

void assign_tune_texts();    // start-up: the titles and composer credits of the catalogue
void attach_tune_modules();  // start-up: every row points at its embedded module and takes its length
// The titles and credits of a catalogue compiled while the program runs (the preview's), rows
// 1..tune_count.
void replace_tune_texts(const std::vector<std::string>& titles, const std::vector<std::string>& composers);
