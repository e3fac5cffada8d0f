// SPDX-License-Identifier: GPL-2.0-or-later
// The magazine is a windowed program, so Windows opens no console for it; started from one,
// it still answers there: before main, the output streams that lead nowhere are pointed at the
// console of the program that started it. Output redirected to a file or a pipe stays there.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

// A stream the C library set up on a real handle at start-up (a file, a pipe, a console).
static bool leads_somewhere(FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

static bool reach_parent_console() {
    const bool out = leads_somewhere(stdout), err = leads_somewhere(stderr);
    if (out && err) return true;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
    return true;
}

// Runs during start-up, before main reads the options.
static const bool console_reached = reach_parent_console();
