// SPDX-License-Identifier: GPL-2.0-or-later
// The search field in the real reader loop: matches across sections in reading order, the
// wrap-round both ways, "not found", Backspace, the mark, Escape closing only the field, and
// letters typed into the field reaching no other key.
#include <gtest/gtest.h>

#include "controls/search.h"
#include "gfx/glyphs.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "reader/page.h"
#include "reader_fixture.h"
#include "status_reading_font.h"

using namespace reader_fixture;

namespace {

// Section 2 has the word on line 3, section 5 (a long page) on line 40, section 13 on line 2.
void start_with_quills() {
    std::vector<std::string> long_page = numbered_lines(100);
    long_page[39] = " QUILLMARSH again";
    std::vector<std::vector<std::string>> sections(13);
    sections[1] = {" nothing here", " still nothing", " a quill in the marsh"};
    sections[4] = long_page;
    sections[12] = {" plain", " the last Quill"};
    start_reader(sections);
}

void type(const std::string& text) { press({}, text); }

}  // namespace

TEST(Search, EnterAndF3GoThroughTheMatchesInReadingOrderAndWrapRound) {
    start_with_quills();
    press({vk_control, 'F'});
    ASSERT_TRUE(search_open);
    type("quill");
    EXPECT_EQ(search_status(), "3 found");
    const struct {
        std::set<int32_t> keys;
        int32_t section, line;
        const char* status;
    } steps[] = {
        {{vk_return}, 2, 3, "1 of 3"}, {{vk_f3}, 5, 40, "2 of 3"},           {{vk_f3}, 13, 2, "3 of 3"},
        {{vk_f3}, 2, 3, "1 of 3"},     {{vk_shift, vk_f3}, 13, 2, "3 of 3"}, {{vk_shift, vk_f3}, 5, 40, "2 of 3"},
    };
    for (const auto& step : steps) {
        press(step.keys);
        frames(100);  // through the transition to the match's section
        EXPECT_EQ(loaded_section, step.section) << step.status;
        EXPECT_EQ(search_status(), step.status);
        // The line is in sight, whole.
        EXPECT_GT(step.line, top_line) << step.status;
        EXPECT_LT(step.line, top_line + screenful_lines) << step.status;
    }
    EXPECT_EQ(top_line, 36) << "the match shows with three lines above it (line 36 sits above the box)";
}

TEST(Search, AMatchOnThePagesFirstLineIsMovedDownToShowWhatLeadsToIt) {
    std::vector<std::string> page = numbered_lines(200);
    page[33] = " the marsh at line 34";  // the first line in sight once Page Down has moved the top to 33
    page[99] = " the marsh at line 100";
    start_reader({page});
    press({vk_page_down});
    ASSERT_EQ(top_line, 33);
    press({}, "/");
    type("marsh");
    press({vk_return});
    EXPECT_EQ(search_status(), "1 of 2");
    EXPECT_EQ(top_line, 30) << "three lines of context above the match";
    press({vk_return});
    EXPECT_EQ(top_line, 96);
    press({vk_shift, vk_f3});
    EXPECT_EQ(top_line, 30) << "back up, the same context";
}

TEST(Search, TheFieldHoldsAQueryAsLongAsALineAndShowsItsEnd) {
    // The first 40 characters of the phrase stand twice in the text, the whole phrase once.
    const std::string phrase = "quillmarsh and the moss knights of the north shore rode out";
    std::vector<std::vector<std::string>> sections(13);
    sections[0] = {" " + phrase.substr(0, 40) + " stayed home"};
    sections[3] = {" " + phrase + " at dawn"};
    start_reader(sections);
    reading_font::lay();
    press({}, "/");
    type(phrase);
    EXPECT_EQ(search_query, phrase);
    EXPECT_EQ(search_status(), "1 found") << "the whole phrase is searched, not its first 40 characters";
    // The field's cells from the query on, as drawn over the field's black strip of spaces.
    const auto field_cells_from_query = [] {
        return reading_font::read_line(page_text_left + 8 * cell_width, search_field_row, cell_width, 72);
    };
    EXPECT_EQ(field_cells_from_query().substr(0, phrase.size() + 2), phrase + "_ ");
    // Past the room the field shows the end, and at a line's length it takes no more.
    type(" and on and on and on and on and on");
    EXPECT_EQ(search_query.size(), 80u);
    EXPECT_EQ(search_status(), "not found");
    const std::string shown = field_cells_from_query();
    const size_t cursor = shown.find('\xDB');
    ASSERT_NE(cursor, std::string::npos) << "a full field shows a block for its cursor";
    EXPECT_EQ(
        reading_font::read_cell(page_text_left + (8 + static_cast<int32_t>(cursor)) * cell_width, search_field_row)
            .variant,
        2)
        << "in red";
    EXPECT_EQ(shown.front(), '\xAE') << "a mark for the start out of sight";
    EXPECT_EQ(shown.substr(1, cursor - 1), search_query.substr(search_query.size() - (cursor - 1)));
    EXPECT_GT(cursor, 40u) << "the field's room is used";
    type("x");
    EXPECT_EQ(search_query.size(), 80u);
}

TEST(Search, TheFirstMatchIsTheNextAfterTheTopLineOfThePageShown) {
    start_with_quills();
    press({vk_tab, vk_shift});  // section 13
    frames(100);
    press({}, "/");
    type("quill");
    press({vk_return});
    EXPECT_EQ(search_status(), "3 of 3");  // line 2 of section 13 lies after its top line
    press({vk_return});
    frames(100);
    EXPECT_EQ(loaded_section, 2) << "round to the start of the issue";
}

TEST(Search, CaseAndAccentsFoldAndBackspaceEdits) {
    std::vector<std::vector<std::string>> sections(13);
    sections[2] = {std::string(" \x9A") + "bel and " + "\x81" + "ber"};  // "Übel and über" in code page 437
    start_reader(sections);
    press({}, "/");
    EXPECT_EQ(search_query, "") << "the key that opens the field is not typed into it";
    type("\xC3\xBC");  // "ü" in UTF-8
    EXPECT_EQ(search_status(), "2 found");
    type("x");
    EXPECT_EQ(search_status(), "not found");
    press({vk_backspace});
    EXPECT_EQ(search_status(), "2 found");
    press({vk_backspace});
    EXPECT_EQ(search_status(), "");
}

TEST(Search, EscapeClosesOnlyTheFieldAndTypingReachesNoOtherKey) {
    start_with_quills();
    press({vk_control, 'F'});
    type("mvlx");
    press({'M'});
    press({vk_tab});
    press({vk_page_down});
    EXPECT_EQ(search_query, "mvlx");
    EXPECT_EQ(sound_off, 0);
    EXPECT_EQ(current_section, 1);
    EXPECT_TRUE(calls_starting_with("xm_play").empty());
    EXPECT_TRUE(frame(keys({vk_escape})));
    EXPECT_FALSE(search_open);
    frame(keys({}));
    EXPECT_FALSE(frame(keys({vk_escape}))) << "with the field closed Escape ends the reader";
}

TEST(Search, TheMatchIsMarkedUntilTheNextKey) {
    std::vector<std::vector<std::string>> sections(13);
    sections[0] = {" one", " find me"};
    start_reader(sections);
    frames(2);
    press({}, "/");
    type("find");
    press({vk_return});
    ASSERT_TRUE(search_marked);
    // Line 2 is drawn at row 169 + 12 on the short page; its first cell's top-left pixel is
    // black background under the mark.
    const int32_t x = page_text_left + 1 * 9, y = page_box.y + line_pitch;
    EXPECT_NE(frame_buffer[y * 800 + x], 0u);
    frame(keys({vk_escape}));
    EXPECT_FALSE(search_marked) << "Escape is a key too";
    frame(keys({}));
    EXPECT_EQ(frame_buffer[y * 800 + x], 0u);
}
