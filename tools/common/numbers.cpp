// SPDX-License-Identifier: GPL-2.0-or-later
// Reading decimal whole numbers with their range checked digit by digit.
#include "tools/common/numbers.h"

number_reading read_whole_number(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t first = negative ? 1 : 0;
    if (text.size() == first) return number_reading::not_a_number;
    // The magnitude stops growing once it passes every int32_t, so it never overflows.
    int64_t magnitude = 0;
    for (size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return number_reading::not_a_number;
        if (magnitude <= INT64_C(1) << 32) magnitude = magnitude * 10 + (text[i] - '0');
    }
    const int64_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value < low || signed_value > high) return number_reading::out_of_range;
    value = static_cast<int32_t>(signed_value);
    return number_reading::whole;
}
