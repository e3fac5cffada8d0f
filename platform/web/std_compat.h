// SPDX-License-Identifier: GPL-2.0-or-later
// What the C++ library of Debian's emscripten lacks of C++20 and the core uses, supplied from
// the compiler's built-ins; the web build includes it ahead of every file.
#pragma once
#include <version>

#ifndef __cpp_lib_bit_cast
#include <type_traits>

namespace std {
template <class to, class from>
constexpr to bit_cast(const from& value) noexcept {
    static_assert(sizeof(to) == sizeof(from) && is_trivially_copyable_v<to> && is_trivially_copyable_v<from>);
    return __builtin_bit_cast(to, value);
}
}  // namespace std
#endif
