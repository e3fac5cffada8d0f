// Writing the checked content as C++ data: per section its lines and slug, and the ticker message.
#pragma once
#include <string>
#include <vector>

#include "tools/content/issue_file.h"

// One section as found and compiled: its source file, the slug from the file name
// ("editorial" for 01-editorial.txt) and lines[0..N] in code page 437, lines[0] empty.
struct section_source {
    std::string file;
    std::string slug;
    std::vector<std::string> lines;
};

// Writes output_dir/content_data.h and content_data.cpp from sections[1..13]; false on an I/O fault.
bool write_content_data(const std::string& output_dir, const issue_identity& issue,
                        const std::vector<section_source>& sections, const std::string& ticker);
