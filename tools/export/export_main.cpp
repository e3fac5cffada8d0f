// vellorix-export: the text as plain-text files or one HTML page, from the content
// the magazine itself carries.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "reader/content.h"
#include "tools/export/editions.h"

static const char usage[] =
    "usage: vellorix-export --text DIR    write one UTF-8 text file per section into DIR\n"
    "       vellorix-export --html FILE   write the whole issue as one self-contained HTML page\n"
    "       vellorix-export --help        show this text\n";

static int write_text_edition(const std::string& dir) {
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "vellorix-export: %s: %s\n", dir.c_str(), std::strerror(errno));
        return 1;
    }
    for (int32_t s = 1; s <= section_count; ++s) {
        const std::string path = dir + "/" + section_file_name(s);
        const std::string error = write_file_atomically(path, text_edition(s));
        if (!error.empty()) {
            std::fprintf(stderr, "vellorix-export: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

static int write_html_edition(const std::string& path) {
    const std::string error = write_file_atomically(path, html_edition());
    if (!error.empty()) {
        std::fprintf(stderr, "vellorix-export: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    const std::string form = argc > 1 ? argv[1] : "";
    if (argc == 2 && (form == "--help" || form == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 3 || (form != "--text" && form != "--html") || argv[2][0] == '\0') {
        std::fprintf(stderr, "vellorix-export: expected --text DIR or --html FILE (see --help)\n");
        return 2;
    }
    prepare_edition_content();
    return form == "--text" ? write_text_edition(argv[2]) : write_html_edition(argv[2]);
}
