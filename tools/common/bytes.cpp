// SPDX-License-Identifier: GPL-2.0-or-later
// Little-endian reading and writing of header fields.
#include "tools/common/bytes.h"

// Bytes are moved by shifts, so the result does not depend on the machine's own byte order: 2833
// (0x0B11) in 4 bytes becomes 11 0B 00 00. A size above 4 would shift past the 32-bit value.
void put_little_endian(std::vector<uint8_t>& out, uint32_t value, int32_t size) {
    for (int32_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Goes from the highest byte down, so the byte at offset ends up lowest.
uint32_t little_endian_at(const std::vector<uint8_t>& bytes, size_t offset, int32_t size) {
    uint32_t value = 0;
    for (int32_t i = size - 1; i >= 0; --i) value = value << 8 | bytes[offset + static_cast<size_t>(i)];
    return value;
}
