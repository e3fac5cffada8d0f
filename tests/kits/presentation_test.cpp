// SPDX-License-Identifier: GPL-2.0-or-later
// How the window kit tells a software GL rasteriser from a GPU, and what the environment forces.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/presentation.h"

// Checks the two inputs to the choice of drawing path: software_rasteriser judges a GL renderer
// string, and forced_presentation reads VELLORIX_PRESENTATION from the environment.
TEST(Presentation, SoftwareRasterisersAreKnownByTheirRendererNames) {
    // The AMD row names LLVM and is still a GPU, so that word alone must not decide.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        {"virgl (llvmpipe (LLVM 15.0.6, 256 bits))", true},  // the host rasterises in software too
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(software_rasteriser(c.renderer), c.software) << c.renderer;
}

// Matching is exact and case-sensitive: "Software" falls back to automatic, as an empty value
// does.
TEST(Presentation, TheEnvironmentForcesEitherPathAndNothingElse) {
    const struct {
        const char* value;
        int32_t forced;
    } cases[] = {
        {"software", presentation_software},  {"accelerated", presentation_accelerated},
        {"Software", presentation_automatic}, {"gl", presentation_automatic},
        {"", presentation_automatic},
    };
    for (const auto& c : cases) {
        // The final 1 overwrites the previous row's value; with 0 the first would stay.
        setenv("VELLORIX_PRESENTATION", c.value, 1);
        EXPECT_EQ(forced_presentation(), c.forced) << c.value;
    }
    // Covers the unset variable and leaves none behind for later tests.
    unsetenv("VELLORIX_PRESENTATION");
    EXPECT_EQ(forced_presentation(), presentation_automatic);
}
