// SPDX-License-Identifier: GPL-2.0-or-later
// Following a 6502 program from its entry points through every instruction it can reach, so a
// PSID image whose code is cut short, runs into data or leaves the program is refused.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The program: `bytes` as loaded at `load`.
struct loaded_program {
    uint32_t load = 0;
    std::vector<uint8_t> bytes;
};

// Follows the code from `entry` (init or play, named `entry_name` in messages) through its
// branches, JSR and JMP targets until RTS, RTI or an indirect JMP. Every instruction reached
// must be a documented opcode lying wholly inside the program, and every absolute address it
// uses inside the program, the page the PSID driver works in (below $0400) or the SID's
// registers. "" when it is, else the first fault found.
std::string walk_program(const loaded_program& program, uint32_t entry, const char* entry_name);
