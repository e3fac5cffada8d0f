// SPDX-License-Identifier: GPL-2.0-or-later
// paint_intro_logo itself (its main, renamed by the build) on the input as the logo's description.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"

int fuzzed_tool_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string program = "paint_intro_logo", source = input_file(data, size, "logo.txt");
    std::string out = scratch_path("logo.bmp");
    char* argv[] = {program.data(), source.data(), out.data(), nullptr};
    forget_diagnostics();
    fuzzed_tool_main(3, argv);
    return 0;
}
