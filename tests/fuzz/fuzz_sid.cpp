// SPDX-License-Identifier: GPL-2.0-or-later
// check_sid itself (its main, renamed by the build) on the input as a PSID image.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"

int fuzzed_tool_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string program = "check_sid", image = input_file(data, size, "image.sid"), stamp = scratch_path("stamp");
    char* argv[] = {program.data(), image.data(), stamp.data(), nullptr};
    forget_diagnostics();
    fuzzed_tool_main(3, argv);
    return 0;
}
