// Reading the intro's editable sources, reporting their faults as `file:line: message`, and
// writing the palette-then-pixels assets the program embeds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A colour with 8-bit components.
struct art_rgb {
    int32_t red;
    int32_t green;
    int32_t blue;
};

// The source file's lines, without their line ends; false when it cannot be read.
bool read_text_lines(const std::string& path, std::vector<std::string>& lines);
bool read_binary(const std::string& path, std::vector<uint8_t>& bytes);
bool write_binary(const std::string& path, const std::vector<uint8_t>& bytes);

// Prints `path:line: message` to stderr and counts it; art_faults() tells how many so far,
// so a tool can report every fault of a file in one run before it fails.
void art_fault(const std::string& path, int32_t line, const std::string& message);
int32_t art_faults();

// Checks the tool's two arguments (SOURCE OUTPUT) and reads the text source; 0 when it can go
// on, else the exit status to end with (2 for a wrong call, 1 for an unreadable source).
int32_t open_text_source(int argc, char** argv, const char* usage, std::vector<std::string>& lines);
// Writes the tool's output unless a fault was reported; the exit status to end with.
int32_t finish_output(const std::string& source, const std::string& output, const std::vector<uint8_t>& bytes);

// 768 palette bytes (red, green, blue per entry; entries not given are black) followed by the pixels.
std::vector<uint8_t> palette_asset(const std::vector<art_rgb>& palette, const std::vector<uint8_t>& pixels);
