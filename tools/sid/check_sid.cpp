// SPDX-License-Identifier: GPL-2.0-or-later
// check_sid: checks the intro tune's PSID image before it is embedded: the header must describe
// what the magazine's PSID player is asked for (a version 2 image whose third song plays at
// 50 Hz on PAL), and the program it loads must hold the code its init and play addresses run.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/sid/program_walk.h"

namespace {

const tool_description tool = {
    "check_sid", "IMAGE STAMP",
    "Checks the intro tune's PSID image (version 2, the program at $0400..$9FFF, three songs or\n"
    "more paced by the 50 Hz vertical blank on PAL, plain-text name, author and release fields)\n"
    "and the program itself: the code init and play reach is whole 6502 code inside it, so a\n"
    "cut-off or overwritten image is refused. Writes STAMP when it is right; else\n"
    "`IMAGE:1: message`. Reassemble a refused image from assets/music/intro_tune.a with\n"
    "tools/sid/assemble.sh.\n"};

constexpr size_t header_size = 0x7C;

uint32_t be16(const std::vector<uint8_t>& b, size_t at) { return (uint32_t{b[at]} << 8) | b[at + 1]; }

uint32_t be32(const std::vector<uint8_t>& b, size_t at) { return (be16(b, at) << 16) | be16(b, at + 2); }

std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "$%04X", v);
    return text;
}

// A text field of 32 bytes: some text, then at least one 0 byte.
std::string text_problem(const std::vector<uint8_t>& b, size_t at, const char* field) {
    if (b[at] == 0) return std::string("the ") + field + " is empty";
    for (size_t i = at; i < at + 32; ++i) {
        if (b[i] == 0) return "";
        if (b[i] < 0x20 || b[i] > 0x7E) return std::string("the ") + field + " holds a byte that is not plain text";
    }
    return std::string("the ") + field + " has no 0 byte within its 32 bytes";
}

// Everything wrong with the image, the first problem first; empty when it is good.
std::string problem(const std::vector<uint8_t>& b) {
    if (b.size() < header_size + 3) return "shorter than a PSID header and a program";
    if (std::string(b.begin(), b.begin() + 4) != "PSID") return "does not start with \"PSID\"";
    if (be16(b, 0x04) != 2) return "version " + std::to_string(be16(b, 0x04)) + ", the player needs version 2";
    if (be16(b, 0x06) != header_size)
        return "the data offset is " + hex(be16(b, 0x06)) + ", a version 2 header ends at $007C";
    if (be16(b, 0x08) != 0) return "the header gives a load address; it must be 0, the data's first two bytes hold it";
    const uint32_t load = b[header_size] | (uint32_t{b[header_size + 1]} << 8);
    const uint32_t end = load + static_cast<uint32_t>(b.size() - header_size - 2);  // one past the last byte
    if (load < 0x0400 || end > 0xA000)
        return "the program lies at " + hex(load) + ".." + hex(end - 1) + ", outside $0400..$9FFF";
    const uint32_t init = be16(b, 0x0A);
    const uint32_t play = be16(b, 0x0C);
    if (init < load || init >= end) return "init " + hex(init) + " lies outside the program";
    if (play < load || play >= end) return "play " + hex(play) + " lies outside the program (0 is not allowed either)";
    const uint32_t songs = be16(b, 0x0E);
    const uint32_t start = be16(b, 0x10);
    if (songs < 3 || songs > 256) return std::to_string(songs) + " songs; the intro plays the third one";
    if (start < 1 || start > songs) return "start song " + std::to_string(start) + " is not one of the songs";
    if (be32(b, 0x12) != 0) return "a song is paced by the CIA timer; every song must follow the 50 Hz vertical blank";
    for (const auto& [at, field] :
         {std::pair<size_t, const char*>{0x16, "name"}, {0x36, "author"}, {0x56, "released field"}}) {
        const std::string text = text_problem(b, at, field);
        if (!text.empty()) return text;
    }
    const uint32_t flags = be16(b, 0x76);
    if ((flags & 0x03) != 0) return "the flags ask for Compute! or PlaySID-only data";
    if ((flags & 0x0C) != 0x04) return "the flags do not ask for the PAL clock alone";
    if ((flags & ~uint32_t{0x3C}) != 0) return "the flags set bits a version 2 image does not have";
    if (b[0x78] != 0 || b[0x79] != 0) return "the free-page fields must be 0, so the player finds its own page";
    if (b[0x7A] != 0 || b[0x7B] != 0) return "the reserved bytes at $7A and $7B must be 0";
    // The header has no length: the file's own is the program's, so a cut is seen only in the
    // code, which must be whole wherever init and play lead.
    const loaded_program program{load, std::vector<uint8_t>(b.begin() + header_size + 2, b.end())};
    if (const std::string fault = walk_program(program, init, "init"); !fault.empty()) return fault;
    return walk_program(program, play, "play");
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 2, status)) return status;
    std::vector<uint8_t> bytes;
    if (!read_bytes(argv[1], bytes)) {
        report_fault(argv[1], 1, "cannot read the PSID image" + read_refusal());
    } else if (const std::string why = problem(bytes); !why.empty()) {
        report_fault(argv[1], 1, why + " (reassemble it from assets/music/intro_tune.a)");
    }
    if (fault_count() == 0 && !write_file(argv[2], std::string("checked\n")))
        report_fault(argv[2], 1, "cannot write the stamp");
    return finish_run();
}
