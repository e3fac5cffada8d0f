// SPDX-License-Identifier: GPL-2.0-or-later
// A section and a tune renamed by an edit of the catalogue alone, compiled from an assets folder
// as the preview compiles one: the status panel names them, the editions give the section its
// new anchor and list the tune's new title and composer, and the section's button still chooses
// it. (The background's labels follow the catalogue too: tests/tools/background_painter.sh.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "controls/status_panel.h"
#include "gfx/screen_layout.h"
#include "music/tunes.h"
#include "program/lifecycle.h"
#include "reader/content.h"
#include "reader/page.h"
#include "status_reading_font.h"
#include "tools/common/diagnostics.h"
#include "tools/content/compiled_issue.h"
#include "tools/export/editions.h"
#include "tools/preview/compiled_content.h"

namespace {

namespace fs = std::filesystem;

// A copy of the golden-frame test's small issue, removed when the test ends.
struct issue_copy {
    fs::path dir = fs::temp_directory_path() / ("vellorix-rename-" + std::to_string(getpid()));
    issue_copy() {
        fs::remove_all(dir);
        fs::copy(fs::path(VELLORIX_SOURCE_DIR) / "tests/golden/issue", dir, fs::copy_options::recursive);
    }
    ~issue_copy() { fs::remove_all(dir); }

    // Every `from` in the catalogue becomes `to`, as the staff's editor would change it.
    void edit_catalogue(const std::string& from, const std::string& to) const {
        const fs::path path = dir / "contents.txt";
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string catalogue = text.str();
        const size_t at = catalogue.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        catalogue.replace(at, from.size(), to);
        std::ofstream(path) << catalogue;
    }
};

}  // namespace

TEST(CatalogueRename, ASectionAndATuneRenamedInTheCatalogueAloneShowEverywhere) {
    const issue_copy issue;
    issue.edit_catalogue("monthly-overview       \"Monthly Overview.\"", "month-in-brief         \"Month In Brief.\"");
    issue.edit_catalogue("\"Amber Tide Hours\"        \"Mossbelle\"", "\"Amber Hours Again\"       \"Tidewright\"");

    start_up_before_window();
    forget_diagnostics();
    const compiled_issue compiled = compile_issue(issue.dir.string());
    for (const diagnostic& fault : compiled.faults) ADD_FAILURE() << diagnostic_text(fault);
    std::string refusal;
    ASSERT_TRUE(show_compiled_content(compiled, refusal)) << refusal;

    // The panel, with the section and the tune chosen as a reader chooses them.
    reading_font::lay();
    reading_font::clear_frame();
    EXPECT_EQ(section_at_button(3), 3);  // its place is unchanged
    current_section = section_at_button(3);
    choose_tune(2);
    draw_status_panel();
    EXPECT_EQ(reading_font::read_line(266, panel_section_row, 9, 27), "Month In Brief.");
    EXPECT_EQ(reading_font::read_line(266, panel_title_row, 9, 27), "Amber Hours Again");
    EXPECT_EQ(reading_font::read_line(266, panel_composer_row, 9, 27), "Tidewright");

    // The editions.
    EXPECT_EQ(section_file_name(3), "03-month-in-brief.txt");
    EXPECT_EQ(text_edition(3).find("THE VELLORIX 7 - Month In Brief.\n"), 0u);
    const std::string html = html_edition();
    EXPECT_NE(html.find("<section id=\"month-in-brief\">\n<h2>Month In Brief.</h2>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#month-in-brief\">Month In Brief.</a>"), std::string::npos);
    EXPECT_NE(html.find("<li>Amber Hours Again <small>by Tidewright</small></li>"), std::string::npos);
    EXPECT_EQ(html.find("Monthly Overview."), std::string::npos);
    EXPECT_EQ(html.find("Mossbelle"), std::string::npos);
}

// A catalogue the house's layout cannot show is refused before anything is shown.
TEST(CatalogueRename, APlaceTheLayoutLacksIsRefused) {
    const issue_copy issue;
    issue.edit_catalogue("section 3  section_3 ", "section 3  section_30");
    forget_diagnostics();
    const compiled_issue compiled = compile_issue(issue.dir.string());
    ASSERT_FALSE(compiled.faults.empty());
    EXPECT_NE(diagnostic_text(compiled.faults.front()).find("contents.txt:6: 'section_30' is no section place"),
              std::string::npos)
        << diagnostic_text(compiled.faults.front());
}
