// SPDX-License-Identifier: GPL-2.0-or-later
// The fonts' readers on the input: the first byte chooses compile_intro_font itself (its main,
// renamed by the build), the reader font's source reader or ('2') the pages' block-letter font,
// which then draws every glyph it read.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"
#include "tools/content/block_letters.h"
#include "tools/reader_font/font_source.h"

int fuzzed_tool_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    forget_diagnostics();
    const std::string path = input_file(data + 1, size - 1, "font.txt");
    const size_t chosen = input_choice(data, size, 3);
    if (chosen == 0) {
        std::string program = "compile_intro_font", source = path, out = scratch_path("font.bin");
        char* argv[] = {program.data(), source.data(), out.data(), nullptr};
        fuzzed_tool_main(3, argv);
    } else if (chosen == 1) {
        read_font_source(path, input_lines(data + 1, size - 1));
    } else {
        const block_font font = read_block_font(path);
        std::string text;
        for (const auto& [name, rows] : font.glyphs) text += name == "space" ? " " : name;
        std::vector<std::string> lines;
        std::string why;
        block_letter_lines(font, text, lines, why);
    }
    return 0;
}
