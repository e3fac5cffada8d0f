// SPDX-License-Identifier: GPL-2.0-or-later
// Looking up the screen layout table by name and by numbers, and the nearest name to a typo.
#include "tools/background/regions.h"

#include <vector>

#include "tools/common/nearest_name.h"

// Names and rectangles are resolved by walking the same two tables in the same order, buttons
// before areas, and the first match wins. A button whose number is 0 is passed over in each walk,
// so nearest_region_name never suggests a button that region_named would then refuse.
layout_region region_named(const std::string& name) {
    for (const screen_button& b : screen_buttons) {
        if (b.number != 0 && b.name == name) return {true, b.region, true};
    }
    for (const screen_area& a : screen_areas) {
        if (a.name == name) return {true, a.rect, false};
    }
    // The default layout_region has found false, which is how a caller tells an unknown name.
    return {};
}

std::string nearest_region_name(const std::string& name) {
    std::vector<std::string> names;
    for (const screen_button& b : screen_buttons)
        if (b.number != 0) names.emplace_back(b.name);
    for (const screen_area& a : screen_areas) names.emplace_back(a.name);
    return nearest_name(name, names);
}

static bool same_rect(screen_rect a, screen_rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// All four numbers must match. A button and an area with equal rectangles give the button's name.
std::string region_name_of(screen_rect rect) {
    for (const screen_button& b : screen_buttons)
        if (b.number != 0 && same_rect(b.region, rect)) return std::string(b.name);
    for (const screen_area& a : screen_areas)
        if (same_rect(a.rect, rect)) return std::string(a.name);
    return "";
}
