// SPDX-License-Identifier: GPL-2.0-or-later
// The places of the reader screen a layout paints under, by the names gfx/screen_layout.h gives
// them: the areas (page_box, ticker_strip, ...) and the buttons' regions (section_1, quit, ...).
#pragma once
#include <cstdint>
#include <string>

#include "gfx/screen_layout.h"

// What a name stands for; found is false for a name the table lacks.
struct layout_region {
    bool found = false;
    screen_rect rect{};
    bool button = false;  // a button's region rather than an area
};

layout_region region_named(const std::string& name);
// The known name closest to an unknown one, for the message that refuses it.
std::string nearest_region_name(const std::string& name);
// The name of the region with exactly these numbers, or "" when none has them.
std::string region_name_of(screen_rect rect);
