// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the checked content as C++ data: the catalogue, per section its lines, the ticker message
// and the issue's identity.
#pragma once
#include <string>

#include "tools/content/compiled_issue.h"

// Writes output_dir/content_data.h and content_data.cpp from the issue's catalogue, sections,
// ticker and identity; false on an I/O fault.
bool write_content_data(const std::string& output_dir, const compiled_issue& content);
