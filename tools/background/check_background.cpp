// Checks the reader background bitmap before it is embedded: its length and every header field.
// The program decodes the pixels with a fixed geometry and reads no header, so any difference
// here would show as a garbled screen; the build stops instead.
// Usage: check_background BITMAP STAMP  (writes STAMP when the bitmap is right)
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// One header field: where it is, how long, what the decoder needs it to be.
struct header_field {
    const char* name;
    int32_t offset;
    int32_t size;
    uint32_t expected;
};

constexpr uint32_t expected_length = 1440054;

static const header_field header_fields[] = {
    {"file size", 2, 4, expected_length},
    {"reserved (offset 6)", 6, 2, 0},
    {"reserved (offset 8)", 8, 2, 0},
    {"offset of the pixel data", 10, 4, 54},
    {"info header size", 14, 4, 40},
    {"width", 18, 4, 800},
    {"height", 22, 4, 600},
    {"planes", 26, 2, 1},
    {"bits per pixel", 28, 2, 24},
    {"compression", 30, 4, 0},
    {"image size", 34, 4, 1440000},
    {"horizontal resolution", 38, 4, 2833},
    {"vertical resolution", 42, 4, 2833},
    {"colours used", 46, 4, 0},
    {"important colours", 50, 4, 0},
};

static uint32_t read_little_endian(const std::vector<unsigned char>& bytes, int32_t offset, int32_t size) {
    uint32_t value = 0;
    for (int32_t i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[static_cast<size_t>(offset + i)];
    }
    return value;
}

// Reports every field that differs, so one run names all that is wrong.
static int32_t check(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 54) {
        std::fprintf(stderr, "%s:1: file length is %zu bytes, expected %u\n", path.c_str(), bytes.size(),
                     expected_length);
        return 1;
    }
    int32_t faults = 0;
    if (bytes[0] != 'B' || bytes[1] != 'M') {
        const bool printable = std::isprint(bytes[0]) && std::isprint(bytes[1]);
        if (printable)
            std::fprintf(stderr, "%s:1: signature is \"%c%c\", expected \"BM\"\n", path.c_str(), bytes[0], bytes[1]);
        else
            std::fprintf(stderr, "%s:1: signature is 0x%02x 0x%02x, expected \"BM\"\n", path.c_str(), bytes[0], bytes[1]);
        ++faults;
    }
    for (const header_field& field : header_fields) {
        const uint32_t value = read_little_endian(bytes, field.offset, field.size);
        if (value != field.expected) {
            std::fprintf(stderr, "%s:1: %s is %u, expected %u\n", path.c_str(), field.name, value, field.expected);
            ++faults;
        }
    }
    if (bytes.size() != expected_length) {
        std::fprintf(stderr, "%s:1: file length is %zu bytes, expected %u\n", path.c_str(), bytes.size(),
                     expected_length);
        ++faults;
    }
    return faults;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_background BITMAP STAMP\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s:1: cannot read the bitmap\n", path.c_str());
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (check(path, bytes) != 0) {
        return 1;
    }
    std::ofstream stamp(argv[2]);
    stamp << "checked\n";
    return stamp ? 0 : 1;
}
