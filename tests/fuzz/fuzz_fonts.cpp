// SPDX-License-Identifier: GPL-2.0-or-later
// The fonts' readers on the input: the first byte chooses compile_intro_font itself (its main,
// renamed by the build) or the reader font's source reader.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"
#include "tools/reader_font/font_source.h"

int fuzzed_tool_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    forget_diagnostics();
    const std::string path = input_file(data + 1, size - 1, "font.txt");
    if (input_choice(data, size, 2) == 0) {
        std::string program = "compile_intro_font", source = path, out = scratch_path("font.bin");
        char* argv[] = {program.data(), source.data(), out.data(), nullptr};
        fuzzed_tool_main(3, argv);
    } else {
        read_font_source(path, input_lines(data + 1, size - 1));
    }
    return 0;
}
