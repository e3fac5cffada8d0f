// SPDX-License-Identifier: GPL-2.0-or-later
// The content compiler over a small issue folder (a copy of tests/fuzz/issue) with one of its
// files replaced by the input: the first byte chooses the issue file ('0'), the ticker ('1'),
// the catalogue ('2') or a section ('3' and on, in the order of their names). The block letters
// are the house's, as the build gives them.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/content/compiled_issue.h"

namespace fs = std::filesystem;

static std::string folder;                 // the copy the compiler reads
static std::vector<std::string> files;     // its files the input may stand in for
static std::vector<std::string> pristine;  // what each holds in the copy

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = scratch_path("assets");
    fs::copy(VELLORIX_SOURCE_DIR "/tests/fuzz/issue", folder, fs::copy_options::recursive);
    files = {folder + "/issue.txt", folder + "/ticker.txt", folder + "/contents.txt"};
    std::vector<std::string> sections;
    for (const auto& entry : fs::directory_iterator(folder + "/sections")) sections.push_back(entry.path().string());
    std::sort(sections.begin(), sections.end());
    files.insert(files.end(), sections.begin(), sections.end());
    for (const std::string& file : files) {
        std::vector<uint8_t> bytes;
        read_bytes(file, bytes);
        pristine.emplace_back(bytes.begin(), bytes.end());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t chosen = input_choice(data, size, files.size());
    write_file(files[chosen], std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    forget_diagnostics();
    compile_issue(folder, VELLORIX_SOURCE_DIR "/assets/fonts/block_letters.txt");
    write_file(files[chosen], pristine[chosen]);
    return 0;
}
