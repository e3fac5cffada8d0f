// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and writing whole files. A write goes through a temporary file in the same folder and
// a rename, so a failed run never leaves a half-written output where the build looks for one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

bool read_bytes(const std::string& path, std::vector<uint8_t>& bytes);
// The file's text split at '\n'; a final '\n' ends the last line and starts no new one.
bool read_lines(const std::string& path, std::vector<std::string>& lines);

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);
bool write_file(const std::string& path, const std::string& text);
// Writes only when the file does not already hold `text`, so what includes an unchanged
// generated header is not compiled again.
bool write_file_if_changed(const std::string& path, const std::string& text);
