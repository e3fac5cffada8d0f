// SPDX-License-Identifier: GPL-2.0-or-later
// What every fuzz target shares: the input as a scratch file a tool can read, the input as
// lines, and the first byte read as a choice among the files a target can put the input in.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// This process's scratch folder (made on first use, removed at exit) and a path inside it.
std::string scratch_path(const std::string& name);

// Writes the bytes to scratch_path(name) and gives that path.
std::string input_file(const uint8_t* data, size_t size, const std::string& name);

// The bytes split at '\n' as tools/common's read_lines splits a file.
std::vector<std::string> input_lines(const uint8_t* data, size_t size);

// The first byte as one of `count` choices: '0' chooses 0, '1' chooses 1 and so on, any other
// byte some choice, so seeds can be written by hand and mutations still land somewhere.
size_t input_choice(const uint8_t* data, size_t size, size_t count);
