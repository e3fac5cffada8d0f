// SPDX-License-Identifier: GPL-2.0-or-later
// compile_intro_font: turns the intro font's text source into the embedded asset: 768 palette
// bytes (0 black background, 1 the ink) and 1024 x 16 pixel indices, one 16 x 16 cell per code 32..95.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/numbers.h"
#include "tools/intro_art/art_asset.h"

// Turns the lines of the font source into one wide strip of pixel indices, with the cells side by
// side. parse_font walks the lines, parse_header settles which code a glyph is for, and parse_row
// writes its pixels into the strip. Faults are reported and parsing goes on, so one run can show
// many of them; finish_art_output then writes the file only if there were none.
static const tool_description tool = {
    "compile_intro_font", "FONT.txt OUTPUT.bin",
    "Checks the intro font's source (a 'glyph CODE CHAR' heading and 16 rows of 14 '#' or '.'\n"
    "for every code 32..95) and writes the embedded asset: 768 palette bytes, then 1024 x 16\n"
    "pixel indices.\n"};

constexpr int32_t first_code = 32;
constexpr int32_t last_code = 95;
constexpr int32_t cell = 16;
constexpr int32_t glyph_width = 14;  // columns 2..15 of the cell; 0 and 1 space the letters
// 64 codes of 16 pixels each make 1024 columns.
constexpr int32_t strip_width = (last_code - first_code + 1) * cell;

// Set by main before parsing, since the parsing functions name it in their faults.
static std::string font_path;

// Codes the scroller and the lines show as gaps: they must stay empty.
static bool must_be_empty(int32_t code) { return code == 32 || code == 94 || code == 95; }

static std::string code_name(int32_t code) {
    return std::to_string(code) + (code == 32 ? " (space)" : " '" + std::string(1, static_cast<char>(code)) + "'");
}

// "glyph CODE CHAR": the character is there for the reader and must agree with the code.
static int32_t parse_header(const std::string& text, int32_t line) {
    // Finds the blank after the code, or the end of the text if there is none. For "glyph 65 A"
    // used is 8, the digits are "65" and the rest is " A". The prefix is tested before the digits
    // are cut out, so used - 6 is never computed for a shorter text.
    const size_t used = std::min(text.find(' ', 6), text.size());
    const std::string digits = text.rfind("glyph ", 0) == 0 ? text.substr(6, used - 6) : "";
    int32_t code = 0;
    const number_reading reading = read_whole_number(digits, first_code, last_code, code);
    if (reading == number_reading::not_a_number) {
        report_fault(font_path, line, "expected 'glyph CODE CHAR', found '" + text + "'");
        return -1;
    }
    if (reading == number_reading::out_of_range) {
        report_fault(font_path, line, "code " + digits + " is outside 32..95");
        return -1;
    }
    const std::string shown = text.substr(used);
    // A space would be invisible at the end of a line, so code 32 is written out as "glyph 32
    // space".
    const std::string expected = code == 32 ? " space" : " " + std::string(1, static_cast<char>(code));
    // A wrong character is reported, but the code is still returned, so the rows below it are
    // checked as well.
    if (shown != expected) {
        report_fault(font_path, line,
                     "glyph " + std::to_string(code) + " is shown as '" + shown.substr(shown.empty() ? 0 : 1) +
                         "', expected '" + expected.substr(1) + "'");
    }
    return code;
}

// Copies one 14-pixel row into the strip; returns how many ink pixels it held.
static int32_t parse_row(const std::string& text, int32_t line, int32_t code, int32_t row,
                         std::vector<uint8_t>& strip) {
    // A row of the wrong width is not copied and counts as no ink, so its part of the strip keeps
    // what it held.
    if (static_cast<int32_t>(text.size()) != glyph_width) {
        report_fault(font_path, line,
                     "glyph " + code_name(code) + " row " + std::to_string(row + 1) + " has " +
                         std::to_string(text.size()) + " pixels, expected 14");
        return 0;
    }
    int32_t ink = 0;
    for (int32_t j = 0; j < glyph_width; ++j) {
        const char c = text[static_cast<size_t>(j)];
        if (c != '#' && c != '.') {
            report_fault(font_path, line,
                         std::string("'") + c + "' at column " + std::to_string(j + 1) +
                             " is neither ink '#' nor background '.'");
            // Goes on with the row, so each wrong character in it is reported with its own column.
            continue;
        }
        const int32_t index = c == '#' ? 1 : 0;
        // The strip is stored by whole rows, 1024 bytes apart. Code 65, row 3, j 5 lands at 3 *
        // 1024 + 33 * 16 + 2 + 5 = 3607. The 2 skips the spacing columns, which stay background
        // from the strip's first fill.
        strip[static_cast<size_t>(row * strip_width + (code - first_code) * cell + 2 + j)] =
            static_cast<uint8_t>(index);
        ink += index;
    }
    return ink;
}

// Comment lines begin with "# " (glyph rows never hold a blank); blank lines separate glyphs.
static bool is_filler(const std::string& text) { return text.empty() || text.rfind("# ", 0) == 0 || text == "#"; }

static void parse_font(const std::vector<std::string>& lines, std::vector<uint8_t>& strip) {
    // Indexed by the code itself, and holds the line of its latest heading. Lines count from 1, so
    // 0 can mean that no glyph was given.
    std::vector<int32_t> given_at(last_code + 1, 0);
    size_t i = 0;
    while (i < lines.size()) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        if (is_filler(lines[i])) {
            ++i;
            continue;
        }
        const int32_t code = parse_header(lines[i], line);
        ++i;
        // Without a code there is no cell to fill, so the scan resumes at the next line.
        if (code < 0) continue;
        if (given_at[static_cast<size_t>(code)] != 0) {
            report_fault(font_path, line,
                         "glyph " + code_name(code) + " was already given at line " +
                             std::to_string(given_at[static_cast<size_t>(code)]));
        }
        given_at[static_cast<size_t>(code)] = line;
        int32_t ink = 0;
        // i moves along with row, so after 16 rows it stands on the line behind the glyph. On a
        // break it stays on the filler line, which the outer loop then skips.
        for (int32_t row = 0; row < cell; ++row, ++i) {
            if (i >= lines.size() || is_filler(lines[i])) {
                report_fault(font_path, static_cast<int32_t>(i) + 1,
                             "glyph " + code_name(code) + " has " + std::to_string(row) + " rows, expected 16");
                break;
            }
            ink += parse_row(lines[i], static_cast<int32_t>(i) + 1, code, row, strip);
        }
        // Ink is judged over the whole glyph, once its rows are read, and the fault is charged to
        // the heading's line.
        if (must_be_empty(code) && ink > 0)
            report_fault(font_path, line, "glyph " + code_name(code) + " must be empty");
        if (!must_be_empty(code) && ink == 0) report_fault(font_path, line, "glyph " + code_name(code) + " has no ink");
    }
    // Only after the last line is it known which codes are absent; they are charged to the end of
    // the file, having no line of their own.
    for (int32_t code = first_code; code <= last_code; ++code) {
        if (given_at[static_cast<size_t>(code)] == 0) {
            report_fault(font_path, static_cast<int32_t>(lines.size()), "no glyph for code " + code_name(code));
        }
    }
}

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    int status = 0;
    if (art_call_answered(tool, argc, argv, lines, status)) return status;
    font_path = argv[1];
    std::vector<uint8_t> strip(static_cast<size_t>(strip_width * cell), 0);
    parse_font(lines, strip);
    // The order matters: parse_row writes 0 for background and 1 for ink, and these are the
    // entries they select.
    const std::vector<bmp_colour> palette = {{0, 0, 0}, {252, 254, 252}};
    return finish_art_output(font_path, argv[2], palette_asset(palette, strip));
}
