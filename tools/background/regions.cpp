// Looking up the screen layout table by name and by numbers, and the nearest name to a typo.
#include "tools/background/regions.h"

#include <algorithm>
#include <vector>

layout_region region_named(const std::string& name) {
    for (const screen_button& b : screen_buttons) {
        if (b.number != 0 && b.name == name) return {true, b.region, true, b.role == role_section ? b.target : 0};
    }
    for (const screen_area& a : screen_areas) {
        if (a.name == name) return {true, a.rect, false, 0};
    }
    return {};
}

// Edits (insert, delete, replace a character) that turn one word into the other.
static size_t edit_distance(const std::string& a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string nearest_region_name(const std::string& name) {
    std::string_view best;
    size_t best_distance = 0;
    const auto consider = [&](std::string_view candidate) {
        const size_t distance = edit_distance(name, candidate);
        if (best.empty() || distance < best_distance) best = candidate, best_distance = distance;
    };
    for (const screen_button& b : screen_buttons)
        if (b.number != 0) consider(b.name);
    for (const screen_area& a : screen_areas) consider(a.name);
    return std::string(best);
}

static bool same_rect(screen_rect a, screen_rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::string region_name_of(screen_rect rect) {
    for (const screen_button& b : screen_buttons)
        if (b.number != 0 && same_rect(b.region, rect)) return std::string(b.name);
    for (const screen_area& a : screen_areas)
        if (same_rect(a.rect, rect)) return std::string(a.name);
    return "";
}
