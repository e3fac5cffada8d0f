// SPDX-License-Identifier: GPL-2.0-or-later
// The label font: loading its glyph blocks, measuring and drawing text, and the logo's big letters.
#include "tools/background/label_font.h"

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"

// One glyph: its rows of '.' and '#'; width 0 when the font does not define it.
struct label_glyph {
    // Set only when the last row has been read, so it doubles as the mark of a complete glyph.
    int32_t width = 0;
    std::vector<std::string> rows;
};

// A plain char can be negative, so each lookup by a text's character goes through unsigned char
// first.
static label_glyph glyphs[256];  // indexed by character code

// A row of a glyph holds only ink '#' and background '.'.
static bool is_row(const std::string& line) {
    // An empty line is no row, so it ends the run of rows passed over after a refused heading.
    return !line.empty() && line.find_first_not_of(".#") == std::string::npos;
}

// Between glyphs a line is a heading, a comment or blank; after a good heading the next nine lines
// are rows, whatever they hold. Reading goes on after a fault, so one run reports them all. The
// drawing code indexes rows without checking their width, so it relies on a load that returned
// true.
bool load_label_font(const std::string& path) {
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_fault(path, 1, "cannot read the label font" + read_refusal());
        return false;
    }
    for (label_glyph& glyph : glyphs) glyph = {};  // a font loaded again (a fuzz run) replaces the last
    // Faults may already have been reported elsewhere, so the result depends only on whether the
    // count grows from here.
    const int32_t faults_before = fault_count();
    int32_t current = -1;   // character whose rows are being read
    bool skipping = false;  // passing over the rows under a refused heading
    int32_t header_line = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int32_t number = static_cast<int32_t>(i) + 1;
        if (current < 0) {
            // Without this each row under a refused heading that starts with '.' would be reported
            // as a bad heading of its own.
            if (skipping && is_row(line)) continue;
            skipping = false;
            // A '#' starts a comment only here, between glyphs; inside a glyph it is ink.
            if (line.empty() || line[0] == '#') continue;
            const std::string name = line.rfind("glyph ", 0) == 0 ? line.substr(6) : "";
            // The heading counts as refused until the last branch accepts it, so the fault
            // branches need not set the flag.
            skipping = true;
            if (line.rfind("glyph ", 0) != 0) {
                report_fault(path, number, "expected 'glyph C' or 'glyph space'");
            } else if (name != "space" && name.size() != 1) {
                report_fault(path, number, "a glyph names one character");
            } else if (glyphs[name == "space" ? ' ' : static_cast<unsigned char>(name[0])].width != 0) {
                report_fault(path, number, "glyph '" + name + "' is defined twice");
            } else {
                current = name == "space" ? ' ' : static_cast<unsigned char>(name[0]);
                skipping = false;
                header_line = number;
            }
            continue;
        }
        // Blank lines and comments are not passed over from here on: inside a glyph they are
        // faulty rows.
        label_glyph& glyph = glyphs[current];
        if (!is_row(line)) {
            report_fault(path, number, "a glyph row holds only '.' and '#'");
        } else if (!glyph.rows.empty() && line.size() != glyph.rows[0].size()) {
            report_fault(path, number,
                         "row is " + std::to_string(line.size()) + " wide, the glyph's first row " +
                             std::to_string(glyph.rows[0].size()));
        }
        glyph.rows.push_back(line);  // a faulty row still counts, so the rows after it stay in place
        if (static_cast<int32_t>(glyph.rows.size()) == label_rows) {
            glyph.width = static_cast<int32_t>(glyph.rows[0].size());
            current = -1;
        }
    }
    // The file ended inside a glyph. The heading's line is named, since the missing rows have
    // none.
    if (current >= 0) report_fault(path, header_line, "glyph has fewer than 9 rows");
    return fault_count() == faults_before;
}

char missing_glyph(const std::string& text) {
    for (const char c : text)
        if (glyphs[static_cast<unsigned char>(c)].width == 0) return c;
    // Zero reads as false, so callers can test the result directly.
    return 0;
}

int32_t label_width(const std::string& text) {
    int32_t width = 0;
    // A character the font lacks still adds its gap column. Glyphs 5 and 3 wide give 6 + 4, less
    // the last gap: 9.
    for (const char c : text) width += glyphs[static_cast<unsigned char>(c)].width + 1;
    // Empty text would otherwise measure -1, which plain_mask would turn into an enormous size.
    return text.empty() ? 0 : width - 1;
}

// Ink of text as rows of 0/1; a bold of 1 doubles every vertical stroke and widens each glyph.
static std::vector<std::vector<uint8_t>> plain_mask(const std::string& text, int32_t bold) {
    // Bold needs one more column per character: two glyphs 5 wide take 11 columns plain and 13
    // bold.
    const size_t width = static_cast<size_t>(label_width(text) + bold * static_cast<int32_t>(text.size()));
    std::vector<std::vector<uint8_t>> mask(label_rows, std::vector<uint8_t>(width, 0));
    int32_t x = 0;
    for (const char c : text) {
        const label_glyph& glyph = glyphs[static_cast<unsigned char>(c)];
        // A character without a glyph has width 0, so its missing rows are never touched and only
        // x moves on.
        for (int32_t r = 0; r < label_rows; ++r)
            for (int32_t k = 0; k < glyph.width; ++k)
                if (glyph.rows[static_cast<size_t>(r)][static_cast<size_t>(k)] == '#')
                    for (int32_t s = 0; s <= bold; ++s)
                        mask[static_cast<size_t>(r)][static_cast<size_t>(x + k + s)] = 1;
        // Must advance exactly as the width above was added up, or the ink would run past the end
        // of the row.
        x += glyph.width + 1 + bold;
    }
    return mask;
}

// Scale3x: each pixel becomes 3 x 3, and a corner is filled where two ink neighbours meet
// diagonally, so slanted strokes stay smooth instead of stair-stepped.
static std::vector<std::vector<uint8_t>> scale_three(const std::vector<std::vector<uint8_t>>& in) {
    const int32_t h = static_cast<int32_t>(in.size());
    const int32_t w = h > 0 ? static_cast<int32_t>(in[0].size()) : 0;
    // Beyond the border everything reads as background, so edge pixels need no special case.
    const auto at = [&](int32_t x, int32_t y) -> uint8_t {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : in[static_cast<size_t>(y)][static_cast<size_t>(x)];
    };
    std::vector<std::vector<uint8_t>> out(static_cast<size_t>(h * 3),
                                          std::vector<uint8_t>(static_cast<size_t>(w * 3), 0));
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t a = at(x - 1, y - 1), b = at(x, y - 1), c = at(x + 1, y - 1);
            const uint8_t d = at(x - 1, y), e = at(x, y), f = at(x + 1, y);
            const uint8_t g = at(x - 1, y + 1), hh = at(x, y + 1), i = at(x + 1, y + 1);
            // The left and upper neighbours agree with each other but not with the right and lower
            // ones, so a slope passes this corner. The test compares values, not ink: it also cuts
            // the corner of an ink pixel when those two neighbours are background.
            const bool up_left = d == b && b != f && d != hh;
            const bool up_right = b == f && b != d && f != hh;
            const bool down_left = d == hh && d != b && hh != f;
            const bool down_right = hh == f && d != hh && b != f;
            // The nine cells row by row. Corners take the neighbour's value on a slope, the side
            // cells follow only where the far corner differs from the centre, and the centre
            // itself stays as it was.
            const uint8_t cell[9] = {
                up_left ? d : e,
                (up_left && e != c) || (up_right && e != a) ? b : e,
                up_right ? f : e,
                (up_left && e != g) || (down_left && e != a) ? d : e,
                e,
                (up_right && e != i) || (down_right && e != c) ? f : e,
                down_left ? d : e,
                (down_left && e != i) || (down_right && e != g) ? hh : e,
                down_right ? f : e,
            };
            // k / 3 is the row and k % 3 the column within the block: cell 5 lands in row 1,
            // column 2.
            for (int32_t k = 0; k < 9; ++k)
                out[static_cast<size_t>(y * 3 + k / 3)][static_cast<size_t>(x * 3 + k % 3)] = cell[k];
        }
    }
    return out;
}

std::vector<std::vector<uint8_t>> label_mask(const std::string& text, int32_t scale) {
    std::vector<std::vector<uint8_t>> mask = plain_mask(text, 1);
    // Only a scale of 3 is smoothed. Other scales repeat pixels as plain blocks: at 2, a row 0 1
    // becomes 0 0 1 1, twice.
    if (scale == 3) return scale_three(mask);
    std::vector<std::vector<uint8_t>> out;
    for (const std::vector<uint8_t>& row : mask) {
        std::vector<uint8_t> wide;
        for (const uint8_t v : row) wide.insert(wide.end(), static_cast<size_t>(scale), v);
        out.insert(out.end(), static_cast<size_t>(scale), wide);
    }
    return out;
}

void draw_label(int32_t x, int32_t y, const std::string& text, rgb colour) {
    const std::vector<std::vector<uint8_t>> mask = plain_mask(text, 0);
    // Only ink is put down, so whatever lies behind the letters stays visible between the strokes.
    for (size_t r = 0; r < mask.size(); ++r)
        for (size_t k = 0; k < mask[r].size(); ++k)
            if (mask[r][k]) put_pixel(x + static_cast<int32_t>(k), y + static_cast<int32_t>(r), colour);
}
