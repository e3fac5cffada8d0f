// SPDX-License-Identifier: GPL-2.0-or-later
// The compiled issue in the store's and the tune table's terms.
#include "tools/preview/compiled_content.h"

#include "music/tune_table.h"
#include "reader/content.h"

// Copies a compiled issue into lists whose slot 0 is a placeholder, so that section and tune
// numbers counted from 1 index them directly, then hands the lists to the content store and the
// tune table. The counts are compared before anything is replaced, so a refusal leaves both as
// they were.
bool show_compiled_content(const compiled_issue& compiled, std::string& refusal) {
    const issue_catalogue& catalogue = compiled.catalogue;
    if (catalogue.sections.size() != section_count + 1 || catalogue.tunes.size() != tune_count + 1) {
        refusal = "the catalogue's counts differ from this build's; rebuild the magazine for them";
        return false;
    }
    content_replacement issue{compiled.issue.title, compiled.ticker, {{}}, {""}, {""}, {0}};
    std::vector<std::string> titles{""}, composers{""};
    // The count check keeps the catalogue subscripts here in range; the first push, for s = 1,
    // lands behind the placeholder as element 1.
    for (int32_t s = 1; s <= section_count; ++s) {
        const std::vector<std::string>& lines = compiled.sections[static_cast<size_t>(s)].lines;
        issue.sections.emplace_back(lines.begin() + 1, lines.end());  // line 0 is the empty one
        const catalogue_section& listed = catalogue.sections[static_cast<size_t>(s)];
        issue.names.push_back(listed.menu_name);
        issue.anchors.push_back(listed.anchor);
        issue.places.push_back(listed.button);
    }
    for (int32_t t = 1; t <= tune_count; ++t) {
        titles.push_back(catalogue.tunes[static_cast<size_t>(t)].title);
        composers.push_back(catalogue.tunes[static_cast<size_t>(t)].composer);
    }
    replace_content(issue);
    replace_tune_texts(titles, composers);
    return true;
}
