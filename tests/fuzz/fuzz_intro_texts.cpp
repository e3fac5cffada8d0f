// SPDX-License-Identifier: GPL-2.0-or-later
// compile_intro_texts itself (its main, renamed by the build) on the input as the intro's texts,
// with the fuzz issue's file (tests/fuzz/issue) for the marks.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"

int fuzzed_tool_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string program = "compile_intro_texts", texts = input_file(data, size, "texts.txt");
    std::string issue = VELLORIX_SOURCE_DIR "/tests/fuzz/issue/issue.txt", out = scratch_path("");
    char* argv[] = {program.data(), texts.data(), issue.data(), out.data(), nullptr};
    forget_diagnostics();
    fuzzed_tool_main(4, argv);
    return 0;
}
