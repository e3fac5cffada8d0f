// SPDX-License-Identifier: GPL-2.0-or-later
// Code page 437 in its graphical form (the glyphs the reader font draws), both ways.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode character shown for a code-page-437 byte; 0 for byte 0, which has no glyph.
char32_t unicode_from_cp437(uint8_t code);

// The code-page-437 byte for a Unicode character, or -1 when the page has no form for it.
// Control characters (U+0000..U+001F, U+007F) have none: bytes 1..31 and 127 are reached only
// through their graphical characters (for example U+2666 for byte 4).
int32_t cp437_from_unicode(char32_t c);

// Decodes the UTF-8 sequence at pos: returns its length, or 0 when it is not valid UTF-8 (a
// stray continuation byte, a cut-off sequence, an overlong form, a surrogate, beyond U+10FFFF).
size_t utf8_character(std::string_view s, size_t pos, char32_t& c);

// UTF-8 text in code page 437; characters the page has no form for are left out.
std::string cp437_from_utf8(std::string_view utf8);
