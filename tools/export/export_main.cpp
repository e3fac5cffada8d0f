// SPDX-License-Identifier: GPL-2.0-or-later
// vellorix-export: the text as plain-text files or one HTML page, from the content
// the magazine itself carries.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "reader/content.h"
#include "tools/export/edition_output.h"
#include "tools/export/editions.h"

// Turns one command line into one edition: main checks the arguments, fills the content store,
// then hands over to the text or the HTML writer. Each writer builds its whole output in memory
// before it calls a file function, and ends in report, which makes the exit status out of the
// error string. The status is 0 for success or help, 1 for a failed write and 2 for a wrong call.
static const char usage[] =
    "usage: vellorix-export --text DIR    write one UTF-8 text file per section into DIR\n"
    "       vellorix-export --html FILE   write the whole issue as one self-contained HTML page\n"
    "       vellorix-export --help        show this text\n";

static int report(const std::string& path, const std::string& error) {
    if (error.empty()) return 0;
    std::fprintf(stderr, "vellorix-export: %s: %s\n", path.c_str(), error.c_str());
    return 1;
}

static int write_text_edition(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    // Sections count from 1, so the loop includes section_count itself.
    for (int32_t s = 1; s <= section_count; ++s) files.emplace_back(section_file_name(s), text_edition(s));
    return report(dir, write_folder_atomically(dir, files));
}

static int write_html_edition(const std::string& path) {
    return report(path, write_file_atomically(path, html_edition()));
}

int main(int argc, char** argv) {
    const std::string form = argc > 1 ? argv[1] : "";
    if (argc == 2 && (form == "--help" || form == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    // argc is tested first, so argv[2] is looked at only when it exists; an empty path counts as a
    // wrong call.
    if (argc != 3 || (form != "--text" && form != "--html") || argv[2][0] == '\0') {
        std::fprintf(stderr, "vellorix-export: expected --text DIR or --html FILE (see --help)\n");
        return 2;
    }
    remove_temporaries_on_interrupt();
    // Has to run before either writer, as both read the store it fills.
    prepare_edition_content();
    return form == "--text" ? write_text_edition(argv[2]) : write_html_edition(argv[2]);
}
