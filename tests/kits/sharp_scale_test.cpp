// SPDX-License-Identifier: GPL-2.0-or-later
// The one-pass sharp scale against its plain definition, pixel for pixel over a table of
// sizes: nearest-neighbour to the whole multiple, then bilinear with OpenGL's pixel centres.
// Its weights are kept to 1/256 and each of its two blends rounds, hence up to two levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sharp_scale.h"

namespace {

std::vector<uint32_t> noise(int32_t w, int32_t h) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
    uint32_t state = 2463534242u;
    for (uint32_t& p : pixels) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        p = state & 0xFFFFFF;
    }
    return pixels;
}

// Where output pixel d samples the multiple, as the source pixels and the weight of the second.
void sample(int32_t d, int32_t src_n, int32_t dst_n, int32_t k, int32_t* first, int32_t* second, double* weight) {
    const double u = std::clamp((d + 0.5) * src_n * k / dst_n - 0.5, 0.0, src_n * k - 1.0);
    const int32_t p = static_cast<int32_t>(std::floor(u));
    *first = p / k;
    *second = std::min(p + 1, src_n * k - 1) / k;
    *weight = u - p;
}

double channel(uint32_t pixel, int32_t shift) { return static_cast<double>((pixel >> shift) & 0xFF); }

// The largest difference of any channel of dst from the definition.
int32_t worst_difference(const std::vector<uint32_t>& src, int32_t sw, int32_t sh, const std::vector<uint32_t>& dst,
                         int32_t pitch, int32_t dw, int32_t dh) {
    const int32_t k = std::max(1, std::min(dw / sw, dh / sh));
    int32_t worst = 0;
    for (int32_t y = 0; y < dh; ++y) {
        int32_t r0 = 0, r1 = 0;
        double wy = 0.0;
        sample(y, sh, dh, k, &r0, &r1, &wy);
        for (int32_t x = 0; x < dw; ++x) {
            int32_t c0 = 0, c1 = 0;
            double wx = 0.0;
            sample(x, sw, dw, k, &c0, &c1, &wx);
            for (const int32_t shift : {0, 8, 16}) {
                const auto at = [&](int32_t r, int32_t c) {
                    return channel(src[static_cast<size_t>(r * sw + c)], shift);
                };
                const double top = at(r0, c0) * (1 - wx) + at(r0, c1) * wx;
                const double bottom = at(r1, c0) * (1 - wx) + at(r1, c1) * wx;
                const double exact = top * (1 - wy) + bottom * wy;
                const double got = channel(dst[static_cast<size_t>(y * pitch + x)], shift);
                worst = std::max(worst, static_cast<int32_t>(std::lrint(std::abs(got - exact))));
            }
        }
    }
    return worst;
}

}  // namespace

TEST(SharpScale, EveryPixelIsTheDefinitionsWithinTwoLevels) {
    const struct {
        int32_t sw, sh, dw, dh, pitch;
        int32_t worst;  // at most
    } cases[] = {
        {8, 6, 8, 6, 8, 0},               // the frame itself
        {8, 6, 16, 12, 16, 0},            // a whole multiple: nearest, nothing blended
        {8, 6, 13, 9, 13, 2},             // between one and two times: plain bilinear
        {8, 6, 20, 15, 24, 2},            // between two and three times, rows wider than the picture
        {4, 3, 15, 11, 15, 2},            // odd sizes, three times and a bit
        {8, 6, 5, 4, 5, 2},               // smaller than the frame
        {800, 600, 1440, 1080, 1440, 2},  // full HD's frame
        {800, 600, 2880, 2160, 2880, 2},  // 4K's frame
    };
    for (const auto& c : cases) {
        const std::vector<uint32_t> src = noise(c.sw, c.sh);
        std::vector<uint32_t> dst(static_cast<size_t>(c.pitch * c.dh), 0xABCDEFu);
        sharp_scale(src.data(), c.sw, c.sh, dst.data(), c.pitch, c.dw, c.dh);
        EXPECT_LE(worst_difference(src, c.sw, c.sh, dst, c.pitch, c.dw, c.dh), c.worst)
            << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh;
        for (int32_t y = 0; y < c.dh; ++y) {
            for (int32_t x = c.dw; x < c.pitch; ++x) {
                ASSERT_EQ(dst[static_cast<size_t>(y * c.pitch + x)], 0xABCDEFu) << "wrote past the row at " << x;
            }
        }
    }
}
