// SPDX-License-Identifier: GPL-2.0-or-later
// The `--help` text and the usage line shared by the asset tools.
#include "tools/common/tool_call.h"

#include <cstdio>
#include <cstring>

// Settles the calls that need no work from the tool and leaves status untouched when it returns
// false. Help counts only as the sole argument; otherwise the count decides.
bool call_answered(const tool_description& tool, int argc, char** argv, int least, int most, int& status) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: %s %s\n\n%s", tool.name, tool.arguments, tool.purpose);
        status = 0;
        return true;
    }
    // argc includes the program's own name: least 2 and most 3 accept argc 3 or 4.
    if (argc - 1 < least || argc - 1 > most) {
        status = wrong_call(tool);
        return true;
    }
    return false;
}

int wrong_call(const tool_description& tool) {
    std::fprintf(stderr, "usage: %s %s (see --help)\n", tool.name, tool.arguments);
    return 2;
}
