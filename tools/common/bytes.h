// SPDX-License-Identifier: GPL-2.0-or-later
// Little-endian numbers in byte buffers, as the bitmap, module and wave formats store them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Appends the low `size` bytes of value, lowest first.
void put_little_endian(std::vector<uint8_t>& out, uint32_t value, int32_t size);
// The `size`-byte number at offset; the caller makes sure the bytes are there.
uint32_t little_endian_at(const std::vector<uint8_t>& bytes, size_t offset, int32_t size);
