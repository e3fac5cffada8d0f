// SPDX-License-Identifier: GPL-2.0-or-later
// The issue's catalogue, contents.txt: its sections in menu order (number, place, source file,
// anchor, menu name) and its tunes (number, score, title, composer), read and checked against
// the places of the house's screen layout for every tool that makes what the reader shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct catalogue_section {
    int32_t line = 0;       // in contents.txt
    std::string place;      // the menu button that chooses it: section_1, help, ...
    int32_t button = 0;     // that button's number in gfx/screen_layout.h
    std::string file;       // its source in sections/
    std::string anchor;     // its name in the editions: "editorial"
    std::string menu_name;  // as the status panel shows it, code page 437: "Editorial."
};

struct catalogue_tune {
    int32_t line = 0;
    std::string score;     // its score in music/: "tune1.score"
    std::string title;     // as the status panel shows it, code page 437
    std::string composer;  // likewise
};

struct issue_catalogue {
    std::vector<catalogue_section> sections;  // [1..N]; [0] stays empty
    std::vector<catalogue_tune> tunes;        // [1..T]; [0] stays empty
};

// Reads and checks the file; faults are reported, and the catalogue is usable when none were.
// The house's layout decides how many sections and tunes an issue has: every section place
// shows one section and every tune button one tune.
issue_catalogue read_catalogue(const std::string& path);

// A section's label on its button: the menu name without its closing full stop.
std::string button_label(const catalogue_section& section);
