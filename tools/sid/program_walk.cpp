// SPDX-License-Identifier: GPL-2.0-or-later
// A reachability walk over 6502 code: the documented opcodes and their lengths, and the places
// their absolute operands may name.
#include "tools/sid/program_walk.h"

#include <cstdio>

// The length of each documented opcode, '.' for the undocumented ones (a tune of ours uses
// none, and a run of $FF or of random bytes meets one at once). Row $X0 holds $X0..$XF.
static const char opcode_lengths[16][17] = {
    "12...22.121..33.", "22...22.13...33.", "32..222.121.333.", "22...22.13...33.",
    "12...22.121.333.", "22...22.13...33.", "12...22.121.333.", "22...22.13...33.",
    ".2..222.1.1.333.", "22..222.131..3..", "222.222.121.333.", "22..222.131.333.",
    "22..222.121.333.", "22...22.13...33.", "22..222.121.333.", "22...22.13...33.",
};

constexpr uint8_t op_brk = 0x00, op_jsr = 0x20, op_rti = 0x40, op_jmp = 0x4C, op_rts = 0x60, op_jmp_indirect = 0x6C;
constexpr uint32_t sid_first = 0xD400, sid_last = 0xD7FF;  // the SID's registers and their mirrors
constexpr uint32_t driver_ram_end = 0x0400;                // zero page, stack and the system's pages

static std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "$%04X", v);
    return text;
}

static bool is_branch(uint8_t op) { return (op & 0x1F) == 0x10; }

std::string walk_program(const loaded_program& program, uint32_t entry, const char* entry_name) {
    const uint32_t end = program.load + static_cast<uint32_t>(program.bytes.size());
    const auto inside = [&](uint32_t a) { return a >= program.load && a < end; };
    const auto byte_at = [&](uint32_t a) { return program.bytes[a - program.load]; };
    std::vector<bool> seen(0x10000, false);
    std::vector<uint32_t> pending = {entry};
    const std::string from = std::string(" (reached from ") + entry_name + ")";
    while (!pending.empty()) {
        const uint32_t at = pending.back();
        pending.pop_back();
        if (at >= 0x10000 || seen[at]) continue;
        seen[at] = true;
        if (!inside(at)) return "the code runs to " + hex(at) + ", outside the program" + from;
        const uint8_t op = byte_at(at);
        const char length = opcode_lengths[op >> 4][op & 15];
        if (op == op_brk) return "the code at " + hex(at) + " is a BRK: the program is cut short or damaged" + from;
        if (length == '.')
            return "the byte at " + hex(at) + " is no 6502 instruction ($" + hex(op).substr(3) + ")" + from;
        const uint32_t size = static_cast<uint32_t>(length - '0');
        if (!inside(at + size - 1)) return "the instruction at " + hex(at) + " runs past the program's end" + from;
        const uint32_t operand = size == 3 ? byte_at(at + 1) | uint32_t{byte_at(at + 2)} << 8 : 0;
        if (op == op_rts || op == op_rti || op == op_jmp_indirect) continue;
        if (is_branch(op)) {
            const int32_t offset = static_cast<int8_t>(byte_at(at + 1));
            pending.push_back(static_cast<uint32_t>(static_cast<int32_t>(at) + 2 + offset) & 0xFFFF);
        } else if (op == op_jsr || op == op_jmp) {
            if (!inside(operand))
                return "the " + std::string(op == op_jsr ? "JSR" : "JMP") + " at " + hex(at) + " goes to " +
                       hex(operand) + ", outside the program" + from;
            pending.push_back(operand);
            if (op == op_jmp) continue;
        } else if (size == 3 && !inside(operand) && operand >= driver_ram_end &&
                   (operand < sid_first || operand > sid_last)) {
            return "the instruction at " + hex(at) + " uses " + hex(operand) +
                   ", outside the program, the low pages and the SID" + from;
        }
        pending.push_back(at + size);
    }
    return "";
}
