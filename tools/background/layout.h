// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a background layout: colours, then elements in painter's order, each painted as soon
// as its line is read and found right.
#pragma once
#include <cstdint>
#include <string>

#include "tools/issue/catalogue.h"

extern int32_t layout_issue_number;        // what "{number}" in a label stands for
extern issue_catalogue layout_catalogue;   // which section each section button shows, and its name
extern std::string layout_catalogue_path;  // where the catalogue was read, for its messages

// Reads and paints the whole layout onto the canvas; every fault is reported as
// `layout:line: message`, and after the first one the rest is only checked, not painted.
void paint_layout(const std::string& path);
