// SPDX-License-Identifier: GPL-2.0-or-later
// embed_asset: turns one asset file into a C++ array, so the program carries its assets inside it.
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"

// Reads one asset whole into memory, builds the text of a header and a source file around its
// bytes, and writes both only once the input has proved readable and not empty. Faults are
// reported against the input's path, and the fault count decides whether generation goes ahead.
static const tool_description tool = {
    "embed_asset", "SYMBOL INPUT OUTPUT_DIR",
    "Writes OUTPUT_DIR/SYMBOL.h, declaring `const uint8_t SYMBOL[N]`, and OUTPUT_DIR/SYMBOL.cpp,\n"
    "holding INPUT's N bytes unchanged, so the program carries the asset inside it.\n"};

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 3, 3, status)) return status;
    const std::string symbol = argv[1];
    const std::string input = argv[2];
    const std::string dir = argv[3];
    std::vector<uint8_t> bytes;
    if (!read_bytes(input, bytes)) {
        report_fault(input, 1, "cannot read the asset" + read_refusal());
    } else if (bytes.empty()) {
        // C++ has no zero-length arrays, so an empty asset could not be declared.
        report_fault(input, 1, "the asset is empty");
    }
    if (fault_count() != 0) return finish_run();
    const std::string size = std::to_string(bytes.size());

    // The banner names INPUT as the build gives it; the generated files are part of the build.
    std::string header = "// Generated from " + input +
                         " by the embed tool; edit the asset, not this file.\n"
                         "#pragma once\n#include <cstdint>\n\n"
                         "extern const uint8_t " +
                         symbol + "[" + size + "];  // the file's bytes, unchanged\n";
    // The source includes its own header because a const array at namespace scope is otherwise
    // local to its file; the extern declaration lets other files link to it.
    std::string source = "// Generated from " + input +
                         " by the embed tool; edit the asset, not this file.\n"
                         "#include \"assets/" +
                         symbol +
                         ".h\"\n\n"
                         "alignas(16) const uint8_t " +
                         symbol + "[" + size + "] = {\n";
    // A byte takes at most four characters, as in "255,"; line breaks come on top.
    source.reserve(source.size() + bytes.size() * 4 + 64);
    for (size_t i = 0; i < bytes.size(); ++i) {
        source += std::to_string(bytes[i]);
        // Breaks the row after indexes 31, 63 and so on; the comma after the last value is legal
        // in an initializer.
        source += (i % 32 == 31) ? ",\n" : ",";
    }
    source += "\n};\n";

    if (!write_file(dir + "/" + symbol + ".h", header) || !write_file(dir + "/" + symbol + ".cpp", source)) {
        report_fault(input, 1, "cannot write the generated array to " + shown_path(dir));
    }
    return finish_run();
}
