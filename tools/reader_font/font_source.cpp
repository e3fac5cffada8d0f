// SPDX-License-Identifier: GPL-2.0-or-later
// Reads the reader font's text source line by line and checks every glyph and palette entry.
#include "tools/reader_font/font_source.h"

#include <charconv>
#include <sstream>

#include "tools/common/diagnostics.h"

// Parses the font's text line by line, with reader_state remembering the open glyph and how many
// of its rows have come, since a row names neither. A fault is reported and reading goes on, so
// one run can show several, and the caller has to look at the fault count before using the font.
// When the lines run out, the open glyph is closed and checks over the whole font find what is
// missing or wrongly blank. font_strip later lays the finished cells side by side.
static constexpr char pixel_symbols[] = ".123456#";  // the symbol of pixel value v is pixel_symbols[v]

// Parser state between lines: the glyph whose rows are being read, if any.
struct reader_state {
    // Both pointers borrow from read_font_source, which sets them before the first line is read.
    const std::string* path = nullptr;
    font_source* font = nullptr;
    int32_t glyph = -1;  // code whose rows are being read, -1 between glyphs
    int32_t rows_read = 0;
    int32_t glyph_line = 0;
};

static void error(reader_state& s, int32_t line, const std::string& message, int32_t column = 0) {
    report_fault(*s.path, line, column, message);
}

static std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A whole decimal number within lo..hi, or -1.
static int32_t number(const std::string& word, int32_t lo, int32_t hi) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The parse must end where the word does, so "65x" is refused. The callers' ranges start at 0
    // or above, which keeps -1 free to mean failure.
    if (ec != std::errc{} || end != word.data() + word.size() || value < lo || value > hi) return -1;
    return value;
}

static bool is_row(const std::string& line) {
    return !line.empty() && line.find_first_not_of(".123456#") == std::string::npos;
}

// A full glyph was already closed by read_row, so only one cut short is reported, at the line that
// ended it.
static void finish_glyph(reader_state& s, int32_t line) {
    if (s.glyph >= 0 && s.rows_read < cell_height) {
        error(s, line,
              "glyph " + std::to_string(s.glyph) + " has " + std::to_string(s.rows_read) +
                  " rows; a glyph has 12 rows of 9 pixels");
    }
    s.glyph = -1;
}

// A row of the wrong width is reported but still stored and counted, so the rows after it keep
// their places. Pixels past the ninth are dropped, and missing ones stay 0 from the heading's
// clearing.
static void read_row(reader_state& s, int32_t line, const std::string& text) {
    if (text.size() != cell_width) {
        error(s, line, "a glyph row has 9 pixels, this one " + std::to_string(text.size()));
    }
    for (size_t x = 0; x < text.size() && x < cell_width; ++x) {
        // The length 8 keeps the array's closing 0 byte out of the search. The position found is
        // the pixel value: '3' gives 3, '#' gives 7.
        const char* symbol = std::char_traits<char>::find(pixel_symbols, 8, text[x]);
        if (symbol == nullptr) {
            error(s, line, std::string("'") + text[x] + "' is not a pixel; use '.', '1'..'6' or '#'",
                  static_cast<int32_t>(x) + 1);
            continue;
        }
        s.font->cells[s.glyph][s.rows_read * cell_width + x] = static_cast<uint8_t>(symbol - pixel_symbols);
    }
    // Closing at the twelfth row makes a thirteenth count as a row outside a glyph.
    if (++s.rows_read == cell_height) s.glyph = -1;
}

static void read_glyph_heading(reader_state& s, int32_t line, const std::vector<std::string>& w) {
    const int32_t code = w.size() >= 2 ? number(w[1], first_code, last_code) : -1;
    if (code < 0) {
        error(s, line, "'glyph' takes a character code 32..255 and a name");
        // With no glyph open, the pixel rows under a refused heading are reported as outside a
        // glyph.
        s.glyph = -1;
        return;
    }
    if (s.font->cell_line[code] != 0) {
        error(s, line,
              "glyph " + std::to_string(code) + " is defined twice (first at line " +
                  std::to_string(s.font->cell_line[code]) + ")");
    }
    // After a repeated heading the later definition takes over, its cell cleared so that no pixels
    // of the first remain.
    s.font->cell_line[code] = line;
    s.font->cells[code] = {};
    s.glyph = code;
    s.rows_read = 0;
    s.glyph_line = line;
}

static void read_palette_line(reader_state& s, int32_t line, const std::vector<std::string>& w) {
    const int32_t entry = w.size() == 5 ? number(w[1], 0, 255) : -1;
    std::array<int32_t, 3> rgb{-1, -1, -1};
    for (size_t i = 0; i < 3 && w.size() == 5; ++i) rgb[i] = number(w[2 + i], 0, 255);
    if (entry < 0 || rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0) {
        error(s, line, "'palette' takes an entry 0..255 and red, green and blue 0..255");
        return;
    }
    if (s.font->palette_line[entry] != 0) {
        error(s, line,
              "palette entry " + std::to_string(entry) + " is given twice (first at line " +
                  std::to_string(s.font->palette_line[entry]) + ")");
    }
    s.font->palette_line[entry] = line;
    for (size_t i = 0; i < 3; ++i) s.font->palette[entry][i] = static_cast<uint8_t>(rgb[i]);
}

static void read_line(reader_state& s, int32_t line, std::string text) {
    // Lines saved with CR LF endings would otherwise be one character too long.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (s.glyph >= 0 && is_row(text)) {
        read_row(s, line, text);
        return;
    }
    // Nine characters are required, and no space or semicolon, so that headings and comments are
    // not taken for damaged rows.
    if (s.glyph >= 0 && text.size() == cell_width && text.find_first_of(" ;") == std::string::npos) {
        read_row(s, line, text);  // a row with a stray character: reported where it is
        return;
    }
    // Any other line closes the open glyph, even a blank or a comment, so its rows must follow the
    // heading without a gap.
    finish_glyph(s, line);
    const std::vector<std::string> w = words(text);
    if (w.empty() || w[0][0] == ';') return;
    if (w[0] == "glyph") {
        read_glyph_heading(s, line, w);
    } else if (w[0] == "palette") {
        read_palette_line(s, line, w);
    } else if (is_row(text)) {
        error(s, line, "a pixel row outside a glyph: each glyph has exactly 12 rows after its heading");
    } else {
        error(s, line, "expected 'glyph CODE NAME', 'palette ENTRY RED GREEN BLUE', a comment (;) or a blank line");
    }
}

static bool has_ink(const font_source& font, int32_t code) {
    for (uint8_t p : font.cells[code]) {
        if (p != 0) return true;
    }
    return false;
}

// Every code present once, blank where the program needs a blank cell, inked everywhere else.
static void check_glyphs(reader_state& s, int32_t last_line) {
    for (int32_t code = first_code; code <= last_code; ++code) {
        const int32_t line = s.font->cell_line[code];
        if (line == 0) {
            error(s, last_line, "glyph " + std::to_string(code) + " is missing; every code 32..255 needs one");
        } else if ((code == 32 || code == 255) && has_ink(*s.font, code)) {
            error(s, line, "glyph " + std::to_string(code) + " must be blank");
        } else if (code != 32 && code != 255 && !has_ink(*s.font, code)) {
            error(s, line, "glyph " + std::to_string(code) + " has no ink");
        }
    }
}

// The pixel values name entries 0..7; entry 0 is every cell's background and must stay black.
static void check_palette(reader_state& s, int32_t last_line) {
    for (int32_t entry = 0; entry < 8; ++entry) {
        if (s.font->palette_line[entry] == 0) {
            error(s, last_line, "palette entry " + std::to_string(entry) + " is missing; pixels use entries 0..7");
        }
    }
    const auto& black = s.font->palette[0];
    // A missing entry 0 was reported in the loop above, so its colour is judged only when given.
    if (s.font->palette_line[0] != 0 && (black[0] != 0 || black[1] != 0 || black[2] != 0)) {
        error(s, s.font->palette_line[0], "palette entry 0 is the cell background and must be 0 0 0");
    }
}

font_source read_font_source(const std::string& path, const std::vector<std::string>& lines) {
    font_source font;
    reader_state s;
    s.path = &path;
    s.font = &font;
    int32_t line = 0;
    // Counting from 1 leaves 0 free to mean "never seen" in cell_line and palette_line.
    for (const std::string& row : lines) read_line(s, ++line, row);
    // A glyph still open at the end of the source is reported one past the last line.
    finish_glyph(s, line + 1);
    check_glyphs(s, line);
    check_palette(s, line);
    return font;
}

std::vector<uint8_t> font_strip(const font_source& font) {
    std::vector<uint8_t> strip(cell_height * strip_width, 0);
    for (int32_t code = first_code; code <= last_code; ++code) {
        // Code 65 starts at column 1 + 33 * 9 = 298. The last, 255, fills 2008..2016, so column 0
        // and those from 2017 on stay 0.
        const int32_t left = 1 + (code - first_code) * cell_width;
        for (int32_t y = 0; y < cell_height; ++y) {
            for (int32_t x = 0; x < cell_width; ++x) {
                strip[y * strip_width + left + x] = font.cells[code][y * cell_width + x];
            }
        }
    }
    return strip;
}
