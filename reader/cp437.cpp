// SPDX-License-Identifier: GPL-2.0-or-later
// The code-page-437 glyph table: bytes 1..31, 127 and 128..255 with their Unicode characters.
#include "reader/cp437.h"

// Bytes 0..31: byte 0 draws nothing; the others are the page's graphical symbols.
// clang-format off
static constexpr char32_t low_glyphs[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
// clang-format on

// Bytes 128..255: accented letters, box drawing, shades and blocks, Greek and maths.
// clang-format off
static constexpr char32_t high_glyphs[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// clang-format on

char32_t unicode_from_cp437(uint8_t code) {
    if (code < 32) return low_glyphs[code];
    if (code == 127) return 0x2302;
    if (code < 128) return code;
    return high_glyphs[code - 128];
}

// The page draws one glyph for beta and sharp s, and for the micro sign and mu; writers
// type either, so both are taken.
static int32_t cp437_from_alias(char32_t c) {
    if (c == 0x03B2) return 0xE1;
    if (c == 0x03BC) return 0xE6;
    return -1;
}

int32_t cp437_from_unicode(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int32_t>(c);
    if (c < 32 || c == 127) return -1;
    for (int32_t code = 1; code < 256; ++code) {
        if (code >= 32 && code < 128 && code != 127) continue;
        if (unicode_from_cp437(static_cast<uint8_t>(code)) == c) return code;
    }
    return cp437_from_alias(c);
}

size_t utf8_character(std::string_view s, size_t pos, char32_t& c) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(pos);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > s.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

std::string cp437_from_utf8(std::string_view utf8) {
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const size_t length = utf8_character(utf8, pos, c);
        if (length == 0) {
            ++pos;  // a broken byte stands for nothing
            continue;
        }
        pos += length;
        const int32_t code = cp437_from_unicode(c);
        if (code > 0) out.push_back(static_cast<char>(code));
    }
    return out;
}
