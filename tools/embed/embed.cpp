// Turns one asset file into a C++ array, so the program carries its assets inside it.
// Usage: embed SYMBOL INPUT OUTPUT_DIR  ->  OUTPUT_DIR/SYMBOL.h and OUTPUT_DIR/SYMBOL.cpp
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads a whole asset into memory and writes it out as decimal numbers in a C++ array, with a
// header that declares it. Bad usage exits with 2, a reading or writing failure with 1.
static bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed SYMBOL INPUT OUTPUT_DIR\n");
        return 2;
    }
    const std::string symbol = argv[1];
    const std::string input = argv[2];
    const std::string dir = argv[3];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s:1: cannot read the asset\n", input.c_str());
        return 1;
    }
    // Binary mode and unsigned bytes keep the data exact: a byte of 0xFF prints as 255, not -1.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // C++ has no arrays of size zero, so an empty asset could not be compiled.
    if (bytes.empty()) {
        std::fprintf(stderr, "%s:1: the asset is empty\n", input.c_str());
        return 1;
    }
    const std::string size = std::to_string(bytes.size());

    std::string header = "// Generated from " + input + " by the embed tool; edit the asset, not this file.\n"
                         "#pragma once\n#include <cstdint>\n\n"
                         "extern const uint8_t " + symbol + "[" + size + "];  // the file's bytes, unchanged\n";
    // The source includes its header because a const array is local to its file by default; the
    // extern declaration makes it linkable.
    std::string source = "// Generated from " + input + " by the embed tool; edit the asset, not this file.\n"
                         "#include \"assets/" + symbol + ".h\"\n\n"
                         "alignas(16) const uint8_t " + symbol + "[" + size + "] = {\n";
    // A byte takes at most four characters, as in "255,".
    source.reserve(source.size() + bytes.size() * 4 + 64);
    for (size_t i = 0; i < bytes.size(); ++i) {
        source += std::to_string(bytes[i]);
        source += (i % 32 == 31) ? ",\n" : ",";
    }
    // The comma left after the last number is allowed in an initialiser.
    source += "\n};\n";

    if (!write_file(dir + "/" + symbol + ".h", header) || !write_file(dir + "/" + symbol + ".cpp", source)) {
        std::fprintf(stderr, "%s:1: cannot write the generated array to %s\n", input.c_str(), dir.c_str());
        return 1;
    }
    return 0;
}
