// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the checked content as C++ data: per section its lines and slug, and the ticker message.
#pragma once
#include <string>

#include "tools/content/compiled_issue.h"

// Writes output_dir/content_data.h and content_data.cpp from the issue's sections[1..13], ticker
// and identity; false on an I/O fault.
bool write_content_data(const std::string& output_dir, const compiled_issue& content);
