// SPDX-License-Identifier: GPL-2.0-or-later
// One pass for the sharp-then-smooth scale: every output pixel blends at most two source
// columns and two source rows, with weights that the whole multiple has sharpened (inside a
// block of the multiple both taps are the same source pixel). Each source row is blended
// across once into a row of output width, and output rows blend two such rows, so the work is
// a few integer operations a pixel, half of SDL's linear stretch at full HD and a fifth of its
// two passes at 4K.
#include "platform/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct tap {
    int32_t first;    // source index
    int32_t second;   // the neighbour it blends with, first where nothing is blended
    uint32_t weight;  // of second, 0..255 in 1/256
};

// Where each output pixel along one axis samples the multiple, back in source pixels.
void make_taps(int32_t src_n, int32_t dst_n, int32_t k, std::vector<tap>& taps) {
    taps.resize(static_cast<size_t>(dst_n));
    const int32_t multiple_n = src_n * k;
    const double step = static_cast<double>(multiple_n) / dst_n;
    for (int32_t d = 0; d < dst_n; ++d) {
        const double u = std::clamp((d + 0.5) * step - 0.5, 0.0, static_cast<double>(multiple_n - 1));
        const int32_t p = static_cast<int32_t>(std::floor(u));
        const int32_t q = std::min(p + 1, multiple_n - 1);
        long weight = std::lrint((u - p) * 256.0);
        tap& t = taps[static_cast<size_t>(d)];
        t.first = p / k;
        t.second = q / k;
        if (weight == 256) {  // as good as the neighbour itself
            t.first = t.second;
            weight = 0;
        }
        t.weight = t.first == t.second ? 0u : static_cast<uint32_t>(weight);
    }
}

// a and b blended, weight of b in 1/256: red and blue in one word, green in another.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0xFF00u) * keep + (b & 0xFF00u) * weight + 0x8000u) >> 8) & 0xFF00u;
    return rb | g;
}

void blend_across(const uint32_t* row, const std::vector<tap>& columns, uint32_t* out) {
    for (size_t x = 0; x < columns.size(); ++x) {
        const tap& t = columns[x];
        out[x] = t.weight == 0 ? row[t.first] : blend(row[t.first], row[t.second], t.weight);
    }
}

}  // namespace

void sharp_scale(const uint32_t* src, int32_t src_w, int32_t src_h, uint32_t* dst, int32_t dst_pitch, int32_t dst_w,
                 int32_t dst_h) {
    static std::vector<tap> columns;  // kept from frame to frame, as the sizes seldom change
    static std::vector<tap> rows;
    static int32_t taps_made_for[4] = {0, 0, 0, 0};  // the sizes columns and rows were made for
    static std::vector<uint32_t> across[2];          // two source rows blended across, and which
    int32_t across_row[2] = {-1, -1};
    const int32_t sizes[4] = {src_w, src_h, dst_w, dst_h};
    if (!std::equal(sizes, sizes + 4, taps_made_for)) {
        const int32_t k = std::max(1, std::min(dst_w / src_w, dst_h / src_h));
        make_taps(src_w, dst_w, k, columns);
        make_taps(src_h, dst_h, k, rows);
        std::copy(sizes, sizes + 4, taps_made_for);
    }
    for (std::vector<uint32_t>& row : across) row.resize(static_cast<size_t>(dst_w));
    // The source row r blended across, made once while the output rows that need it pass.
    const auto row_across = [&](int32_t r, int32_t keep) -> const uint32_t* {
        for (int32_t i = 0; i < 2; ++i) {
            if (across_row[i] == r) return across[i].data();
        }
        int32_t i = across_row[0] <= across_row[1] ? 0 : 1;  // the older, rows only go down
        if (across_row[i] == keep) i = 1 - i;
        blend_across(src + static_cast<size_t>(r) * static_cast<size_t>(src_w), columns, across[i].data());
        across_row[i] = r;
        return across[i].data();
    };
    for (int32_t y = 0; y < dst_h; ++y) {
        const tap& t = rows[static_cast<size_t>(y)];
        uint32_t* out = dst + static_cast<size_t>(y) * static_cast<size_t>(dst_pitch);
        const uint32_t* upper = row_across(t.first, -1);
        if (t.weight == 0) {
            std::copy(upper, upper + dst_w, out);
            continue;
        }
        const uint32_t* lower = row_across(t.second, t.first);
        for (int32_t x = 0; x < dst_w; ++x) out[x] = blend(upper[x], lower[x], t.weight);
    }
}
