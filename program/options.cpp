// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the command line; --help and --version answer without opening anything.
#include "program/options.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/shortcuts.h"
#include "reader/content.h"

// Turns the command line into the option globals, which keep their defaults for whatever is not
// given. Arguments are taken left to right, and the first help request, version request or mistake
// ends the reading with an exit status. Only when the whole line has been accepted does the caller
// get -1 and start the magazine.
bool option_windowed = false;  // set by read_options, read by the start-up
int32_t option_section = 0;    // likewise
bool option_mute = false;      // likewise
bool option_resume = false;    // likewise
bool option_no_intro = false;  // likewise
bool option_verbose = false;   // likewise

#ifndef VELLORIX_VERSION
// Used only when the build does not define a version.
#define VELLORIX_VERSION "0"
#endif

static const char usage[] =
    "usage: vellorix [--windowed] [--section N] [--mute] [--resume] [--no-intro] [--verbose] [--help] [--version]\n";

// The options, then every key of the reader's key table.
static std::string help_text() {
    // Starts with a newline because the usage line is printed just before it.
    return "\n"
           "THE VELLORIX, the chart magazine on your screen: an intro, then the reader.\n"
           "\n"
           "  --windowed    open in a window instead of the whole screen\n"
           "  --section N   open the reader on section N, 1 to " +
           std::to_string(section_count) +
           "\n"
           "  --mute        play no music; the reader starts with the sound off\n"
           "  --resume      open the reader where it was left the last time it ran with --resume:\n"
           "                the same section, line and tune (kept in ~/.local/state/vellorix)\n"
           "  --no-intro    go straight to the reader\n"
           "  --help        show this text\n"
           "  --version     show the program's version and its issue\n"
           "\n"
           "In the intro, Escape or the left mouse button goes on to the reader.\n"
           "In the reader:\n" +
           keys_help(scope_page) + "In the search field, typing searches the issue:\n" + keys_help(scope_field) +
           "\n"
           "Exit status: 0 after the reader, 255 when no display can be opened, 2 for a wrong option.\n";
}

// Returns the exit status, so a caller can report and leave in one statement.
static int32_t mistake(const std::string& what) {
    std::fprintf(stderr, "vellorix: %s\n%s", what.c_str(), usage);
    return 2;
}

// A whole number 1..section_count and nothing else.
static int32_t section_number(const char* text) {
    // Null means no argument followed the option. Two characters at most keep n within 99, so
    // "007" is refused by its length while "07" reads as 7.
    if (text == nullptr || std::strlen(text) == 0 || std::strlen(text) > 2) return 0;
    int32_t n = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return 0;
        // For "12", n goes 0, 1, 12.
        n = n * 10 + (*c - '0');
    }
    return n >= 1 && n <= section_count ? n : 0;
}

int32_t read_options(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Answers at once: a mistake further along the line goes unreported, while one before it
        // has already returned 2.
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            std::fputs(help_text().c_str(), stdout);
            return 0;
        }
        if (option == "--version") {
            // The start-up that normally sets the title does not run on this path, so it is set
            // here.
            assign_issue_title();
            std::printf("vellorix %s\n%s\n", VELLORIX_VERSION, issue_title.c_str());
            return 0;
        }
        if (option == "--windowed") {
            option_windowed = true;
        } else if (option == "--mute") {
            option_mute = true;
        } else if (option == "--resume") {
            option_resume = true;
        } else if (option == "--no-intro") {
            option_no_intro = true;
        } else if (option == "--verbose") {
            option_verbose = true;
        } else if (option == "--section") {
            // The next argument is taken whatever it looks like, so "--section --mute" is refused
            // as a bad number. Given twice, the last section wins.
            const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
            option_section = section_number(value);
            if (option_section == 0) {  // 0 is "not given", never a section the reader asked for
                const std::string range = "1 to " + std::to_string(section_count);
                return mistake(value == nullptr
                                   ? "--section needs a section number, " + range
                                   : "--section " + std::string(value) + ": not a section number, " + range);
            }
            // Steps over the number, which would otherwise be read as an option and refused.
            ++i;
        } else {
            return mistake(option + ": not an option");
        }
    }
    // Negative, so main can tell it from the exit statuses 0 and 2.
    return -1;
}
