// SPDX-License-Identifier: GPL-2.0-or-later
// check_background: checks the reader background bitmap before it is embedded: its length and
// every header field. The program decodes the pixels with a fixed geometry and reads no header,
// so any difference here would show as a garbled screen; the build stops instead.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/common/bmp.h"
#include "tools/common/bytes.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"

static const tool_description tool = {
    "check_background", "BITMAP STAMP",
    "Checks that BITMAP is the 800 x 600 24-bit uncompressed bitmap of 1,440,054 bytes the\n"
    "program decodes without reading its header, naming every header field that differs, and\n"
    "writes STAMP when it is.\n"};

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
    {"horizontal resolution", 38, 4, bmp_pixels_per_metre},
    {"vertical resolution", 42, 4, bmp_pixels_per_metre},
    {"colours used", 46, 4, 0},
    {"important colours", 50, 4, 0},
};

// Reports every field that differs, so one run names all that is wrong.
static void check(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string length_fault =
        "file length is " + std::to_string(bytes.size()) + " bytes, expected " + std::to_string(expected_length);
    if (bytes.size() < 54) {
        report_fault(path, 1, length_fault);
        return;
    }
    if (bytes[0] != 'B' || bytes[1] != 'M') {
        char shown[32];
        if (std::isprint(bytes[0]) && std::isprint(bytes[1]))
            std::snprintf(shown, sizeof shown, "\"%c%c\"", bytes[0], bytes[1]);
        else std::snprintf(shown, sizeof shown, "0x%02x 0x%02x", bytes[0], bytes[1]);
        report_fault(path, 1, std::string("signature is ") + shown + ", expected \"BM\"");
    }
    for (const header_field& field : header_fields) {
        const uint32_t value = little_endian_at(bytes, static_cast<size_t>(field.offset), field.size);
        if (value != field.expected)
            report_fault(path, 1,
                         std::string(field.name) + " is " + std::to_string(value) + ", expected " +
                             std::to_string(field.expected));
    }
    if (bytes.size() != expected_length) report_fault(path, 1, length_fault);
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 2, status)) return status;
    const std::string path = argv[1];
    std::vector<uint8_t> bytes;
    if (!read_bytes(path, bytes)) {
        report_fault(path, 1, "cannot read the bitmap" + read_refusal());
    } else {
        check(path, bytes);
    }
    if (fault_count() == 0 && !write_file(argv[2], std::string("checked\n")))
        report_fault(argv[2], 1, "cannot write the stamp");
    return finish_run();
}
