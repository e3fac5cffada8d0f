// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the block-letter font and setting a name in it.
#include "tools/content/block_letters.h"

#include <algorithm>

#include "reader/cp437.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/issue/source_check.h"

// Parses a font of five-row glyphs and sets text with it. read_block_font fills the glyph map and
// block_letter_lines looks its characters up there, one at a time. A faulty glyph is reported and
// left out while reading goes on, so a font can come back partly filled.
static const std::string ink = "\u2588", paper = "\u2591";

// A row of the font: ink and paper only.
static bool glyph_row(const std::string& text) {
    // Ink and paper take three bytes each in UTF-8, so a row is cut every three bytes and any
    // other length is refused.
    if (text.empty() || text.size() % 3 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 3) {
        const std::string cell = text.substr(i, 3);
        if (cell != ink && cell != paper) return false;
    }
    return true;
}

block_font read_block_font(const std::string& path) {
    block_font font;
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_fault(path, 1, "cannot read the block-letter font");
        return font;
    }
    font.path = path;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& name = lines[i];
        const int32_t line = static_cast<int32_t>(i) + 1;
        // A line that opens with '#' is passed over, so '#' cannot name a glyph.
        if (name.empty() || name[0] == '#') continue;
        if (name != "space" && character_count(name) != 1) {
            report_fault(path, line,
                         "a glyph starts with its character alone on a line (or `space`), not '" + name + "'");
            continue;
        }
        std::vector<std::string> rows;
        // Stops at the first line that is not a row, so a glyph drawn too short does not swallow
        // the name of the next one.
        for (size_t r = i + 1; r < lines.size() && rows.size() < block_letter_rows && glyph_row(lines[r]); ++r)
            rows.push_back(lines[r]);
        bool even = rows.size() == block_letter_rows;
        for (const std::string& row : rows) even = even && row.size() == rows[0].size();
        if (!even) {
            report_fault(path, line,
                         "the glyph '" + name + "' needs five rows of equal width below it, in █ (ink) and ░ (paper)");
        } else if (font.glyphs.count(name) != 0) {
            report_fault(path, line, "the glyph '" + name + "' is drawn already");
        } else {
            font.glyphs[name] = rows;
        }
        // Skips the rows just taken, after a fault too, or they would be read as glyph names; the
        // loop's own ++i then moves to the line after them.
        i += rows.size();
    }
    return font;
}

static std::string repeated(const std::string& cell, int32_t count) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += cell;
    return text;
}

bool block_letter_lines(const block_font& font, const std::string& text, std::vector<std::string>& lines,
                        std::string& why) {
    // Each row starts with one paper cell and gains another after each glyph, which gives margins
    // on both sides and a gap between letters.
    std::vector<std::string> rows(block_letter_rows, paper);
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        // Takes at least one byte, so the loop moves on even when utf8_character returns 0.
        const size_t length = std::max<size_t>(1, utf8_character(text, at, c));
        std::string name = text.substr(at, length);
        at += length;
        if (name == " ") name = "space";
        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
        const auto glyph = font.glyphs.find(name);
        if (glyph == font.glyphs.end()) {
            why = "the block-letter font has no glyph for '" + name + "'; draw it in " + font.path +
                  ", or write the picture's lines verbatim";
            return false;
        }
        for (int32_t r = 0; r < block_letter_rows; ++r) rows[r] += glyph->second[r] + paper;
    }
    const int32_t width = character_count(rows[0]) + 2;  // the frame's two half blocks
    // A single glyph five cells wide gives a row of 7, a width of 9 and an indent of 33. The max
    // keeps a picture wider than 76 from turning a negative number into a huge size_t.
    const std::string indent(static_cast<size_t>(std::max(0, (76 - width) / 2)), ' ');
    // Cleared only once each character has its glyph, so a false return leaves the caller's lines
    // as they were.
    lines.clear();
    lines.push_back(indent + repeated("\u2584", width));
    for (const std::string& row : rows) lines.push_back(indent + "\u2590" + row + "\u258c");
    lines.push_back(indent + repeated("\u2580", width));
    return true;
}
