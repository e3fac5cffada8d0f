// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse menu's glows and its ways of scrolling the page: dragging inside the page box,
// dragging the thumb, the arrows and the wheel, and short pages held at the top.
#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"
#include "program/lifecycle.h"

namespace {

using menu_fixture::blended;
using menu_fixture::menu_frame;
using menu_fixture::middle_x;
using menu_fixture::middle_y;

// The values fit a fall of 2 each frame, not below 0, followed by a rise of 15 under the mouse,
// capped at 125. That makes 15 on the first frame and a net 13 after it.
TEST(MenuGlow, StartsFullThenRisesFifteenAndThirteenAndFallsTwoAFrame) {
    menu_fixture::set_up_menu();
    for (int32_t i = 1; i <= button_count; ++i) EXPECT_EQ(menu_buttons[i].glow, 125) << i;
    std::vector<int32_t> fading;
    for (int32_t frame = 0; frame < 63; ++frame) {
        menu_frame(400, 300, 0);
        fading.push_back(menu_buttons[7].glow);
    }
    // After n frames the glow is 125 - 2n, so frame 62 leaves 1 and frame 63 must stop at 0
    // instead of going to -1.
    EXPECT_EQ(fading[0], 123);
    EXPECT_EQ(fading[61], 1);
    EXPECT_EQ(fading[62], 0);
    std::vector<int32_t> glow;
    // Nine frames reach 119; the tenth would pass 125 and is capped, and the eleventh shows that
    // the cap holds.
    for (int32_t frame = 0; frame < 11; ++frame) {
        menu_frame(708, 94, 0);  // the bottom-right pixel of button 7
        glow.push_back(menu_buttons[7].glow);
    }
    for (int32_t frame = 0; frame < 3; ++frame) {
        menu_frame(400, 300, 0);
        glow.push_back(menu_buttons[7].glow);
    }
    EXPECT_EQ(glow, (std::vector<int32_t>{15, 28, 41, 54, 67, 80, 93, 106, 119, 125, 125, 123, 121, 119}));
    EXPECT_EQ(menu_buttons[6].glow, 0);
}

TEST(MenuGlow, GlowBoxesAndThePointerLieOverTheFrame) {
    menu_fixture::set_up_menu();
    menu_frame(708, 94, 0);
    // Every button is still lit from the start; button 7 has risen back to the top.
    EXPECT_EQ(menu_fixture::at(539, 77), blended(menu_fixture::untouched, 125, 140, 140, 255));
    // One frame away from the mouse has taken 2 off the starting 125, and the glow value serves
    // directly as the opacity out of 256.
    EXPECT_EQ(menu_fixture::at(72, 58), blended(menu_fixture::untouched, 123, 140, 140, 255));
    EXPECT_EQ(menu_fixture::at(730, 61), blended(menu_fixture::untouched, 123, 255, 100, 70));
    // A black glow darkens what lies below: (64, 96, 128) becomes (33, 49, 66). Its left neighbour
    // stays untouched because the box is one pixel wide.
    EXPECT_EQ(menu_fixture::at(351, 1), blended(menu_fixture::untouched, 123, 0, 0, 0));
    EXPECT_EQ(menu_fixture::at(350, 1), menu_fixture::untouched);
    // Over a button the pointer is the larger arrow, whose outline starts at the hot spot.
    EXPECT_EQ(pointer_state, 2);
    // This pixel also lies in button 7's box, so the pure outline colour shows that the pointer is
    // drawn after the glow.
    EXPECT_EQ(menu_fixture::at(708, 94), 0x111144u);
    EXPECT_EQ(menu_fixture::at(709, 95), 0xeeeeffu);
}

struct drag_case {
    int32_t pixels;  // mouse above (positive) or below (negative) the point where the drag began
    int32_t lines;   // how far top_line moves toward the start each frame
};

// Distances are divided by 50 and halves go to the even number: 25 (0.5) gives 0, 75 (1.5) gives 2
// and 125 (2.5) gives 2 again. The same holds below the starting point, with the sign turned.
TEST(MenuDrag, DraggingInsideThePageMovesALineForEvery50Pixels) {
    const drag_case cases[] = {{0, 0},   {25, 0},   {26, 1},   {74, 1},   {75, 2},   {125, 2},
                               {-25, 0}, {-26, -1}, {-74, -1}, {-75, -2}, {-125, -2}};
    for (const drag_case& c : cases) {
        menu_fixture::set_up_menu();
        menu_fixture::page_of(300, 100);
        scroll_offset = 5;
        menu_frame(400, 300, 0);
        EXPECT_EQ(pointer_state, 1);
        // The press only records where the drag begins, so the page must not move in this frame.
        menu_frame(400, 300, 1);
        EXPECT_EQ(pointer_state, 3);
        EXPECT_EQ(top_line, 100);
        menu_frame(400, 300 - c.pixels, 1);
        EXPECT_EQ(top_line, 100 - c.lines) << c.pixels;
        // The mouse rests, yet the page moves on, because the distance is measured from the
        // starting point and not from the last frame. With 75 pixels top_line goes 100, 98, 96.
        menu_frame(400, 300 - c.pixels, 1);
        EXPECT_EQ(top_line, 100 - 2 * c.lines) << c.pixels;
        EXPECT_EQ(scroll_offset, 5) << c.pixels;
        // The held point stays where the drag began, the pointer with it.
        EXPECT_EQ(pointer_x, 400);
        EXPECT_EQ(pointer_y, 300);
    }
}

TEST(MenuDrag, DragStopsAtBothEndsWithTheOffsetAtRestAndEndsOnRelease) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(300, 1);
    scroll_offset = 7;
    menu_frame(400, 200, 1);
    menu_frame(400, 100, 1);  // two lines a frame toward the start
    EXPECT_EQ(top_line, 0);
    EXPECT_EQ(scroll_offset, 0);
    // Changes the page under a drag that is still held from row 200. At row 590 the distance of
    // 390 pixels asks for 8 lines, but 266 + 8 is cut to 267, the last top line of a 300-line page
    // (300 - 33).
    menu_fixture::page_of(300, 266);
    scroll_offset = 7;
    menu_frame(400, 590, 1);
    EXPECT_EQ(top_line, 267);
    EXPECT_EQ(scroll_offset, 0);
    // On release the pointer leaves the point where the drag began and jumps to the real mouse
    // row.
    menu_frame(400, 590, 0);
    EXPECT_EQ(pointer_y, 590);
    EXPECT_EQ(pointer_state, 0);
}

TEST(MenuDrag, NoDragWhileTheStripesRun) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(300, 100);
    // Must follow page_of, which would set the phase back to 0 and let the drag begin.
    transition_phase = 1;
    menu_frame(400, 300, 1);
    menu_frame(400, 100, 1);
    EXPECT_EQ(pointer_state, 0);
    EXPECT_EQ(top_line, 100);
}

struct thumb_case {
    int32_t y;         // the mouse row while the thumb is held
    int32_t top_line;  // where the page stands then
};

TEST(MenuThumb, DraggingTheThumbOfA133LinePageSetsTheLineFromTheRow) {
    const thumb_case cases[] = {{127, 0}, {128, 1}, {323, 50}, {520, 100}, {521, 100}, {599, 100}, {60, 0}};
    for (const thumb_case& c : cases) {
        menu_fixture::set_up_menu();
        menu_fixture::page_of(133, 40);
        scroll_offset = 6;
        menu_frame(770, 300, 1);  // press inside the thumb zone
        EXPECT_EQ(thumb_dragging, 1);
        EXPECT_EQ(scroll_offset, 0);
        menu_frame(700, c.y, 1);  // the drag goes on outside the zone
        EXPECT_EQ(top_line, c.top_line) << c.y;
        EXPECT_EQ(thumb_dragging, 1);
        EXPECT_EQ(pointer_state, 2);
        // Letting go must keep the line that the drag set.
        menu_frame(700, c.y, 0);
        EXPECT_EQ(thumb_dragging, 0);
        EXPECT_EQ(top_line, c.top_line) << c.y;
    }
}

TEST(MenuThumb, WhileDraggingNoButtonActsAndGlowsStandStill) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(133, 40);
    menu_frame(770, 300, 1);
    // Read after the press, so the comparison covers just the frame in which the thumb is dragged
    // over the cross.
    const int32_t glow_before = menu_buttons[12].glow;
    menu_frame(middle_x(12), middle_y(12), 1);  // over the cross, still dragging
    EXPECT_EQ(quit_requested, 0);
    EXPECT_EQ(menu_buttons[12].glow, glow_before);
    EXPECT_EQ(menu_buttons[12].hover, 0);
}

// Under the mouse the layer loses 5 and gains 10, a net 5 after the first 10. While the drag goes
// on it gains the full 10 (25 to 35), the release frame leaves it at 35, and the fall resumes one
// frame later.
TEST(MenuThumb, ThumbLayerRisesTenAFrameAndFallsFiveOverThePagesThumb) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(133, 50);
    struct step {
        int32_t x, button;
    };
    // Hover three frames, leave, hover, press, drag on, release outside, one frame more.
    const step steps[] = {{770, 0}, {770, 0}, {770, 0}, {400, 0}, {770, 0}, {770, 1}, {770, 1}, {400, 0}, {400, 0}};
    std::vector<int32_t> glow;
    for (const step& s : steps) {
        // Without this the translucent layers of nine frames would pile up, and the pixels below
        // would not match a single blend at the last glow of 30.
        menu_fixture::clear_frame();
        menu_frame(s.x, 300, s.button);
        glow.push_back(thumb_glow);
    }
    EXPECT_EQ(glow, (std::vector<int32_t>{10, 15, 20, 15, 20, 25, 35, 35, 30}));
    // The press at row 300 put top_line at 44; the layer lies at 126 + 394 / 100 * 44 = 299.36.
    ASSERT_EQ(top_line, 44);
    EXPECT_EQ(menu_fixture::at(778, 299), blended(menu_fixture::untouched, 30, 200, 100, 100));
    EXPECT_EQ(menu_fixture::at(765, 329), blended(menu_fixture::untouched, 30, 200, 100, 100));
    // With the two corners above, these four pixels fix the layer to columns 765 to 778 and rows
    // 299 to 329.
    EXPECT_EQ(menu_fixture::at(778, 330), menu_fixture::untouched);
    EXPECT_EQ(menu_fixture::at(778, 298), menu_fixture::untouched);
    EXPECT_EQ(menu_fixture::at(764, 310), menu_fixture::untouched);
    EXPECT_EQ(menu_fixture::at(779, 310), menu_fixture::untouched);
}

// The zone takes x 766 to 777 and y 127 to 541; one pixel further on any side misses. A page of 33
// lines has nothing to scroll, and running stripes switch the zone off.
TEST(MenuThumb, ZoneIsStrictAndNeedsALongIdlePage) {
    struct zone_case {
        int32_t x, y, end_line, phase;
        bool lit;
    };
    const zone_case cases[] = {{766, 127, 133, 0, true},  {777, 541, 133, 0, true},  {765, 300, 133, 0, false},
                               {778, 300, 133, 0, false}, {770, 126, 133, 0, false}, {770, 542, 133, 0, false},
                               {770, 300, 33, 0, false},  {770, 300, 133, 2, false}};
    for (const zone_case& c : cases) {
        menu_fixture::set_up_menu();
        menu_fixture::page_of(c.end_line, 0);
        transition_phase = c.phase;
        menu_frame(c.x, c.y, 0);
        EXPECT_EQ(thumb_glow > 0, c.lit) << c.x << "," << c.y;
    }
}

TEST(MenuArrows, HeldArrowsScrollThreePixelsAFrameAlsoDuringTheStripes) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(300, 50);
    transition_phase = 1;
    for (int32_t frame = 0; frame < 9; ++frame) menu_frame(middle_x(14), middle_y(14), 1);
    EXPECT_EQ(top_line, 52);
    EXPECT_EQ(scroll_offset, -3);
    for (int32_t frame = 0; frame < 6; ++frame) menu_frame(middle_x(13), middle_y(13), 1);
    EXPECT_EQ(top_line, 51);
    EXPECT_EQ(scroll_offset, 3);
    menu_frame(middle_x(13), middle_y(13), 0);
    EXPECT_EQ(top_line, 51);
}

// A positive notch moves toward the start. At the ends the line is cut (2 - 3 to 0, 265 + 3 to
// 267), but unlike a drag the wheel leaves scroll_offset alone.
TEST(MenuWheel, ThreeLinesPerNotchWithinThePage) {
    struct wheel_case {
        int32_t top_before, notches, top_after;
    };
    const wheel_case cases[] = {{50, 1, 47}, {50, -2, 56}, {2, 1, 0}, {265, -1, 267}, {50, 0, 50}};
    for (const wheel_case& c : cases) {
        menu_fixture::set_up_menu();
        menu_fixture::page_of(300, c.top_before);
        scroll_offset = 4;
        menu_frame(100, 590, 0, c.notches);
        EXPECT_EQ(top_line, c.top_after) << c.top_before << " " << c.notches;
        EXPECT_EQ(scroll_offset, 4);
        EXPECT_EQ(wheel_seen, c.notches);
        // The wheel value is a running count, so the same number in a second frame means no new
        // notch and no movement.
        menu_frame(100, 590, 0, c.notches);
        EXPECT_EQ(top_line, c.top_after);
    }
}

TEST(MenuWheel, NotchesTurnedOnAShortPageAreDropped) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(22, 0);
    menu_frame(100, 590, 0, -4);
    EXPECT_EQ(top_line, 0);
    menu_fixture::page_of(300, 1);
    // The count still stands at -4, and those notches were used up on the short page. If they were
    // kept for later, the long page would jump here; going to -5 then adds one notch, 1 + 3 = 4.
    menu_frame(100, 590, 0, -4);
    EXPECT_EQ(top_line, 1);
    menu_frame(100, 590, 0, -5);
    EXPECT_EQ(top_line, 4);
}

TEST(MenuShortPage, PageBoxIsPlainAndTheTopIsHeldAtZero) {
    menu_fixture::set_up_menu();
    menu_fixture::page_of(33, 1);
    scroll_offset = 1;
    menu_frame(400, 300, 0);
    EXPECT_EQ(pointer_state, 0);
    EXPECT_EQ(top_line, 0);
    EXPECT_EQ(scroll_offset, 0);
    menu_frame(400, 300, 1);
    menu_frame(400, 100, 1, 3);
    EXPECT_EQ(pointer_state, 0);
    EXPECT_EQ(top_line, 0);
    EXPECT_EQ(scroll_offset, 0);
    // These columns span the thumb layer and one pixel on either side, so no part of it may be
    // drawn on a short page.
    for (int32_t x = 764; x <= 779; ++x) EXPECT_EQ(menu_fixture::at(x, 300), menu_fixture::untouched) << x;
}

}  // namespace
