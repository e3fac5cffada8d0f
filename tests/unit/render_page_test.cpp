// SPDX-License-Identifier: GPL-2.0-or-later
// The page renderer on small pages: where lines land, how the box edges cut text, rules and
// bars, the colours of every heading tag, and lines that only look like tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "gfx/glyphs.h"
#include "page_fixture.h"
#include "program/lifecycle.h"

using namespace page_fixture;

namespace {

// Loads pages as section 1, scrolled to (first, offset), and draws them over a blank frame.
void show(const std::vector<std::string>& lines, int32_t first, int32_t offset) {
    set_section(1, lines);
    apply_colour_tags();
    load_section(1);
    top_line = first;
    scroll_offset = offset;
    clear_frame();
    render_page(top_line);
}

std::vector<std::string> repeated(const std::string& line, int32_t n) {
    std::vector<std::string> lines(static_cast<size_t>(n), line);
    lines.push_back("<END>");
    return lines;
}

class RenderPage : public testing::Test {
protected:
    void SetUp() override { build_colour_tables(); }
};

}  // namespace

TEST_F(RenderPage, FreshLongPageShowsOnlyTheBottomRowOfLineOne) {
    const std::vector<std::string> lines = text_page(40, "");
    show(lines, 1, 1);
    const std::vector<uint32_t> page = snapshot();
    // Line 1 sits at rows 158..169 and line 2 at 170..181, both clipped to the page box.
    clear_frame();
    draw_text(29, 158, lines[0], 24, 752, 169, 555, 1);
    draw_text(29, 170, lines[1], 24, 752, 169, 555, 1);
    for (int32_t y = 150; y <= 181; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            ASSERT_EQ(page[static_cast<size_t>(y * 800 + x)], at(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(row_untouched(168, 0, 799));
    EXPECT_TRUE(row_written(169, 29, 748));
    EXPECT_TRUE(row_untouched(169, 24, 28));
    EXPECT_TRUE(row_untouched(169, 749, 752));
}

namespace {

struct edge_case {
    const char* name;
    bool rules;      // a page of "<H1>" lines, else of 80-cell text lines
    int32_t offset;  // with top_line 1
    int32_t row;
    bool drawn;
};

}  // namespace

// The text clip includes the box's edge rows; rules need a row strictly inside.
TEST_F(RenderPage, EdgeRowsTakeTextButNotRules) {
    const std::vector<edge_case> cases = {
        {"rule on the top edge", true, 6, 169, false},
        {"rule just inside the top", true, 7, 170, true},
        {"rule just inside the bottom", true, 7, 554, true},
        {"rule on the bottom edge", true, 8, 555, false},
        {"text bottom row on the top edge", false, 1, 169, true},
        {"text above the box", false, 1, 168, false},
        {"text on the bottom edge", false, 2, 555, true},
        {"text below the box", false, 2, 556, false},
    };
    for (const edge_case& c : cases) {
        show(c.rules ? repeated("<H1>", 40) : text_page(40, ""), 1, c.offset);
        if (c.drawn && c.rules) {
            EXPECT_TRUE(row_is(c.row, 25, 751, 0xffffff)) << c.name;
        } else if (c.drawn) {
            EXPECT_TRUE(row_written(c.row, 29, 748)) << c.name;
        } else {
            EXPECT_TRUE(row_untouched(c.row, 24, 752)) << c.name;
        }
    }
}

TEST_F(RenderPage, BarsStraddlingTheBoxEdgesKeepOnlyTheirInsideRows) {
    std::vector<std::string> lines(39, "");
    lines[0] = "<H7>";   // top row 165: bar rows 168..174
    lines[32] = "<H7>";  // top row 549: bar rows 552..558
    lines.push_back("<END>");
    show(lines, 1, 8);
    const std::map<int32_t, uint32_t> red = {{170, 150}, {171, 200}, {172, 150}, {173, 100},
                                             {174, 50},  {552, 50},  {553, 100}, {554, 150}};
    for (int32_t y = 150; y <= 570; ++y) {
        const auto bar = red.find(y);
        if (bar == red.end()) {
            EXPECT_TRUE(row_untouched(y, 0, 799)) << "row " << y;
        } else {
            EXPECT_TRUE(row_is(y, 25, 751, bar->second << 16)) << "row " << y;
            EXPECT_EQ(at(24, y), untouched);
            EXPECT_EQ(at(752, y), untouched);
        }
    }
}

namespace {

// The pixel a heading draws in run column k (x = 25 + k) of row offset r from its line's top.
struct heading_case {
    const char* tag;
    uint32_t unit;  // channels in use, one step of intensity
    bool bar;       // seven rows, else the fading or solid rule in row 6
    bool fading;
};

uint32_t fade(int32_t k) { return static_cast<uint32_t>(std::min(k + 1, 250) - std::max(0, k - 478)); }

}  // namespace

TEST_F(RenderPage, HeadingTagsDrawTheirRulesAndBars) {
    const std::vector<heading_case> cases = {
        {"<H1>", 0x010101, false, false}, {"<H2>", 0x010101, false, true},  {"<H3>", 0x010000, false, true},
        {"<H4>", 0x000100, false, true},  {"<H5>", 0x000001, false, true},  {"<H7>", 0x010000, true, false},
        {"<H8>", 0x000100, true, false},  {"<H9>", 0x000001, true, false},  {"<H10>", 0x010100, true, false},
        {"<H11>", 0x010001, true, false}, {"<H12>", 0x000101, true, false}, {"<H13>", 0x010101, true, false},
    };
    const int32_t bar_levels[7] = {50, 100, 150, 200, 150, 100, 50};
    for (const heading_case& c : cases) {
        // Line 2 of a fresh page has its top row at 170.
        show({"", c.tag, "", "<END>"}, 1, 1);
        int32_t wrong = 0;
        for (int32_t r = 0; r < 12; ++r) {
            for (int32_t x = 24; x <= 752; ++x) {
                const int32_t k = x - 25;
                uint32_t expected = untouched;
                if (x > 24 && x < 752 && c.bar && r >= 3 && r <= 9) {
                    expected = static_cast<uint32_t>(bar_levels[r - 3]) * c.unit;
                } else if (x > 24 && x < 752 && !c.bar && r == 6) {
                    expected = (c.fading ? fade(k) : 255u) * c.unit;
                }
                if (at(x, 170 + r) != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.tag;
    }
}

TEST_F(RenderPage, RainbowRuleFollowsRulePhase) {
    const std::vector<std::string> lines = {"", "<H6>", "", "<END>"};
    auto channel = [](double angle) { return static_cast<uint32_t>(std::nearbyint(124.0 * std::sin(angle) + 125.0)); };
    // Phases across several periods of all three sines, and one far along the run.
    std::vector<int32_t> phases;
    for (int32_t phase = 0; phase <= 28000; phase += 98) phases.push_back(phase);
    phases.push_back(14 * 10000000);
    for (const int32_t phase : phases) {
        rule_phase = phase;
        show(lines, 1, 1);
        int32_t wrong = 0;
        for (int32_t k = 0; k < 727; ++k) {
            const double t = k + phase;
            const uint32_t expected = channel(0.002 * t) << 16 | channel(0.003 * t) << 8 | channel(0.001 * t);
            if (at(25 + k, 176) != expected) ++wrong;
        }
        ASSERT_EQ(wrong, 0) << "rule_phase " << phase;
        EXPECT_EQ(at(24, 176), untouched);
        EXPECT_EQ(at(752, 176), untouched);
        EXPECT_TRUE(row_untouched(175, 0, 799));
        EXPECT_TRUE(row_untouched(177, 0, 799));
    }
}

TEST_F(RenderPage, LinesThatOnlyLookLikeTagsAreText) {
    const std::vector<std::string> texts = {"<H1> ", " <H1>", "<h1>",  "<H0>", "<H14>", "<H01>", "<H1",
                                            "<HA>",  "<H1X>", "<H6 >", "<",    "<END",  "<H10 "};
    for (const std::string& text : texts) {
        show({"", text, "", "<END>"}, 1, 1);
        const int32_t right = 29 + 9 * static_cast<int32_t>(text.size()) - 1;
        for (int32_t y = 170; y <= 181; ++y) {
            EXPECT_TRUE(row_written(y, 29, right)) << text << " row " << y;
            EXPECT_TRUE(row_untouched(y, right + 1, 752)) << text << " row " << y;
        }
    }
}

TEST_F(RenderPage, EightyTwoCharacterLineIsCutAtTheBoxEdge) {
    show({"", std::string(82, 'W'), "", "<END>"}, 1, 1);
    // The 81st cell starts at x 749 and keeps its first four columns.
    for (int32_t y = 170; y <= 181; ++y) {
        EXPECT_TRUE(row_written(y, 29, 752)) << y;
        EXPECT_TRUE(row_untouched(y, 753, 799)) << y;
    }
}

TEST_F(RenderPage, NothingFromTheEndTagOnIsDrawn) {
    struct end_case {
        const char* name;
        int32_t end_line;  // where "<END>" goes, 0 for none
        int32_t last_row;  // last row that may be written, with top_line and offset 0
    };
    const std::vector<end_case> cases = {
        {"no end tag", 0, 0},       // page_end_line 1: only the empty line 0 is visited
        {"end at line 5", 5, 216},  // line 4 at rows 205..216
    };
    for (const end_case& c : cases) {
        std::vector<std::string> lines = text_page(45, "");
        lines.pop_back();
        if (c.end_line > 0) lines[static_cast<size_t>(c.end_line - 1)] = "<END>";
        show(lines, 0, 0);
        for (int32_t y = std::max(c.last_row + 1, 150); y <= 570; ++y) {
            ASSERT_TRUE(row_untouched(y, 0, 799)) << c.name << " row " << y;
        }
        if (c.end_line > 0) {
            EXPECT_TRUE(row_written(c.last_row, 29, 748)) << c.name;
        }
    }
}
