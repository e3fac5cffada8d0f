// SPDX-License-Identifier: GPL-2.0-or-later
// The ticker message in assets/ticker.txt: one line of printable ASCII with colour codes.
#pragma once
#include <string>

// The checked message; faults are reported.
std::string compile_ticker(const std::string& file);
