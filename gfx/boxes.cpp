// Translucent boxes: a solid colour mixed into a rectangle of the frame, integer and truncating.
#include "gfx/boxes.h"

#include "gfx/frame_buffer.h"

void blend_box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t opacity, int32_t red, int32_t green,
               int32_t blue) {
    const uint32_t a = static_cast<uint32_t>(opacity);
    const uint32_t keep = 256 - a;
    // Red and blue share one word: each sum stays below 65,536, so no field carries into the other.
    const uint32_t box_red_blue = (static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(blue)) * a;
    const uint32_t box_green = (static_cast<uint32_t>(green) << 8) * a;
    for (int32_t r = y; r <= y + h; ++r) {
        uint32_t* row = frame_buffer + r * frame_width;
        for (int32_t c = x; c <= x + w; ++c) {
            const uint32_t old = row[c];
            const uint32_t red_blue = ((box_red_blue + (old & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
            const uint32_t green_part = ((box_green + (old & 0x0000ff00u) * keep) >> 8) & 0x0000ff00u;
            row[c] = red_blue | green_part;
        }
    }
}
