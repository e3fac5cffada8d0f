// SPDX-License-Identifier: GPL-2.0-or-later
// How every asset tool is called: `--help` describes it, a wrong call gets its usage line.
#pragma once

// What `--help` prints: the tool's name, its arguments and a few lines on what it does.
struct tool_description {
    const char* name;       // the executable, e.g. "embed_asset"
    const char* arguments;  // e.g. "SYMBOL INPUT OUTPUT_DIR"
    const char* purpose;    // lines ending in '\n'
};

// Answers `--help` (usage and purpose on stdout, status 0) and a call without `least`..`most`
// arguments (the usage line on stderr, status 2). True when main should return `status` now.
bool call_answered(const tool_description& tool, int argc, char** argv, int least, int most, int& status);

// Prints the usage line for a call call_answered cannot judge alone; returns 2.
int wrong_call(const tool_description& tool);
