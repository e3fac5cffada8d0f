// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and writing whole files. A write goes through a temporary file in the same folder and
// a rename, so a failed run never leaves a half-written output where the build looks for one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The most an input of a tool may hold: ten times the largest asset (the reader background's
// 1.4 MB), so a file that is no source (a disk image, a log) is refused before it is read.
constexpr size_t largest_input_bytes = size_t{16} << 20;

// Reads a regular file of at most largest_input_bytes. A FIFO, a device, a folder or a larger
// file is refused without waiting on it or reading it; read_refusal says why.
bool read_bytes(const std::string& path, std::vector<uint8_t>& bytes);
// The file's text split at '\n'; a final '\n' ends the last line and starts no new one.
bool read_lines(const std::string& path, std::vector<std::string>& lines);
// Why the last read_bytes or read_lines of this run failed, as the end of the caller's own
// "cannot read ..." message: "" for a file that is not there, else ": " and the reason.
std::string read_refusal();

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);
bool write_file(const std::string& path, const std::string& text);
// Writes only when the file does not already hold `text`, so what includes an unchanged
// generated header is not compiled again.
bool write_file_if_changed(const std::string& path, const std::string& text);
