// SPDX-License-Identifier: GPL-2.0-or-later
// paint_intro_logo: paints the intro logo from its editable description: for each 65-row half,
// block letters standing on a rule across the shown width, both filled with red and white
// stripes, edged in dark red and cast onto the black with a dark red shadow.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/common/bmp.h"
#include "tools/common/diagnostics.h"
#include "tools/common/numbers.h"
#include "tools/intro_art/art_asset.h"

// Turns a text description of block letters into an indexed bitmap of two 65-row halves.
// read_source fills letters and halves; for each half, paint_half gets a filled or empty mask from
// shape_mask and derives stripes, edge and shadow from that mask alone. source_path, letters and
// halves are shared by the whole file. Reading must end without a fault before anything is
// painted, because shape_mask and text_width index the letter rows without checking their number
// or width again.
static const tool_description tool = {
    "paint_intro_logo", "LOGO.txt OUTPUT.bmp",
    "Paints the intro logo from its description ('letter C' blocks of 7 rows and a 'half ROW TEXT'\n"
    "for rows 0 and 65) into an 800 x 130 8-bit indexed bitmap, the source of assets/intro/logo.bmp\n"
    "(cmake --build BUILD --target repaint_intro_logo).\n"};

constexpr int32_t picture_width = 800;
constexpr int32_t picture_height = 130;
constexpr int32_t half_height = 65;
constexpr int32_t shown_left = 50;  // the program shows columns 50..750 only
// Both ends are included, so 750 - 50 + 1 = 701 columns are shown.
constexpr int32_t shown_right = 750;
constexpr int32_t block_width = 8;  // pixels per letter block
constexpr int32_t block_height = 7;
constexpr int32_t letter_rows = 7;   // blocks per letter, top to bottom
constexpr int32_t letter_gap = 9;    // columns between two letters
constexpr int32_t space_width = 26;  // columns a space takes besides its two gaps
constexpr int32_t letter_top = 2;    // rows of a half above the letters
// Letters cover rows 2..50, that is letter_top and 7 x 7 rows, so they share rows 47..50 with the
// rule. In the mask the two join into one shape, and no edge is drawn between them.
constexpr int32_t rule_top = 47;     // rows of a half the rule covers; the letters' feet stand in it
// This row is included. The shadow reaches three rows further, to 61, still inside the half's last
// row 64.
constexpr int32_t rule_bottom = 58;
constexpr int32_t shadow_dx = 3;  // the shadow falls to the lower right
constexpr int32_t shadow_dy = 3;

constexpr uint8_t transparent = 0;  // palette indices of the logo's colours
constexpr uint8_t white = 1;
constexpr uint8_t light_red = 2;
constexpr uint8_t dark_red = 3;

// The stripe colour of each row of a half, repeating down the lettering.
static const uint8_t stripes[] = {white, white, white, light_red, dark_red, light_red};

// One character per block, rows from top to bottom. The width in pixels is the length of the first
// row times block_width; line is where the letter was given, for the fault on a second one.
struct letter_shape {
    std::vector<std::string> rows;
    int32_t line;
};

struct logo_half {
    int32_t first_row;
    std::string text;
    int32_t line;
};

static std::string source_path;
static std::map<char, letter_shape> letters;
static std::vector<logo_half> halves;

// '#' is a full block and '.' an empty one. The digits are half blocks that keep the corner where
// the digit sits on a numeric keypad: 7 upper left, 9 upper right, 1 lower left, 3 lower right.
static bool is_block(char c) { return c == '#' || c == '.' || c == '7' || c == '9' || c == '1' || c == '3'; }

// On entry i is the line after 'letter C'; on return it is the first line that is no row, where
// read_source carries on.
static void read_letter_rows(const std::vector<std::string>& lines, size_t& i, char name, int32_t line) {
    letter_shape shape{{}, line};
    // A line with a space in it ends the letter, which covers the next 'half' or 'letter' line and
    // comments written as "# ". A '#' followed directly by blocks is a row here, although
    // read_source takes a leading '#' for a comment.
    while (i < lines.size() && !lines[i].empty() && lines[i].rfind("# ", 0) != 0 &&
           lines[i].find(' ') == std::string::npos) {
        const std::string& row = lines[i];
        for (char c : row) {
            if (!is_block(c))
                report_fault(source_path, static_cast<int32_t>(i) + 1,
                             std::string("'") + c + "' is not a block (# . 7 9 1 3)");
        }
        // shape_mask takes the width from the first row and uses it to index every row, so a
        // shorter row would be read past its end.
        if (!shape.rows.empty() && row.size() != shape.rows[0].size()) {
            report_fault(source_path, static_cast<int32_t>(i) + 1,
                         std::string("letter ") + name + ": row is " + std::to_string(row.size()) +
                             " blocks wide, the first " + std::to_string(shape.rows[0].size()));
        }
        shape.rows.push_back(row);
        ++i;
    }
    if (static_cast<int32_t>(shape.rows.size()) != letter_rows) {
        report_fault(source_path, line,
                     std::string("letter ") + name + " has " + std::to_string(shape.rows.size()) +
                         " rows of blocks, expected 7");
    }
    // Asked with count, because letters[name] would itself create an empty entry.
    if (letters.count(name) != 0) {
        report_fault(
            source_path, line,
            std::string("letter ") + name + " was already given at line " + std::to_string(letters[name].line));
    }
    letters[name] = shape;
}

static void read_source(const std::vector<std::string>& lines) {
    letters.clear();  // a description read again (a fuzz run) starts afresh
    halves.clear();
    size_t i = 0;
    while (i < lines.size()) {
        const std::string& text = lines[i];
        const int32_t line = static_cast<int32_t>(i) + 1;
        ++i;
        if (text.empty() || text[0] == '#') continue;
        // For "half 65 ABC" the search from 5 finds the space at 7, so the digits are "65".
        // Without a second space the end of the line takes its place.
        const size_t digits_end = std::min(text.find(' ', 5), text.size());
        // Lines of another form give an empty string, which has to come back as not_a_number for
        // them to reach the letter test below.
        const std::string digits = text.rfind("half ", 0) == 0 ? text.substr(5, digits_end - 5) : "";
        int32_t row = 0;
        const number_reading reading = read_whole_number(digits, 0, half_height, row);
        if (reading != number_reading::not_a_number) {
            // The reader accepts 0..65, but only the two ends are starting rows; 30 is a number in
            // range and still a fault.
            if (reading == number_reading::out_of_range || (row != 0 && row != half_height))
                report_fault(source_path, line, "a half starts at row 0 or 65");
            // Blanks before the text are skipped. A half without text gets an empty string, and
            // only its rule is painted.
            const size_t first = std::min(text.find_first_not_of(" \t\n\v\f\r", digits_end), text.size());
            halves.push_back(logo_half{row, text.substr(first), line});
        } else if (text.size() == 8 && text.rfind("letter ", 0) == 0) {
            // "letter " has seven characters, so a length of 8 leaves exactly one, the letter's
            // name, at index 7.
            read_letter_rows(lines, i, text[7], line);
        } else {
            report_fault(source_path, line, "expected 'half ROW TEXT' or 'letter C', found '" + text + "'");
        }
    }
    // The size is tested first, so both halves exist when their rows are compared.
    if (halves.size() != 2 || halves[0].first_row == halves[1].first_row) {
        report_fault(source_path, static_cast<int32_t>(lines.size()),
                     "the logo needs exactly one half at row 0 and one at 65");
    }
}

// Whether pixel (x, y) of a block is filled; the diagonal halves keep their named corner.
static bool block_covers(char block, int32_t x, int32_t y) {
    // Tests the pixel's centre against the diagonal in whole numbers, with both axes scaled to 2 x
    // 8 x 7 = 112. For '7', pixel (3, 3) gives 49 + 56 = 105 and is filled, while (4, 3) gives 63
    // + 56 = 119 and is not.
    const int32_t from_left = (2 * x + 1) * block_height;
    const int32_t from_top = (2 * y + 1) * block_width;
    const int32_t from_right = (2 * (block_width - 1 - x) + 1) * block_height;
    const int32_t from_bottom = (2 * (block_height - 1 - y) + 1) * block_width;
    const int32_t diagonal = 2 * block_width * block_height;
    switch (block) {
    case '#': return true;
    case '7': return from_left + from_top <= diagonal;
    case '9': return from_right + from_top <= diagonal;
    case '1': return from_left + from_bottom <= diagonal;
    case '3': return from_right + from_bottom <= diagonal;
    default: return false;
    }
}

// Each letter must already be known to exist, since letters[...] would add an empty shape and
// rows[0] would then be invalid. Two letters of 5 blocks take 40 + 9 + 40 = 89 columns, and with a
// space between them 40 + 9 + 26 + 9 + 40 = 124.
static int32_t text_width(const std::string& text) {
    int32_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int32_t w =
            text[i] == ' ' ? space_width : static_cast<int32_t>(letters[text[i]].rows[0].size()) * block_width;
        width += w + (i + 1 < text.size() ? letter_gap : 0);
    }
    return width;
}

// The half's lettering and rule as a filled / empty mask, centred on the shown columns.
static std::vector<bool> shape_mask(const logo_half& half) {
    std::vector<bool> mask(static_cast<size_t>(picture_width * half_height), false);
    for (int32_t y = rule_top; y <= rule_bottom; ++y) {
        for (int32_t x = shown_left; x <= shown_right; ++x) mask[static_cast<size_t>(y * picture_width + x)] = true;
    }
    for (char c : half.text) {
        if (c != ' ' && letters.count(c) == 0)
            report_fault(source_path, half.line, std::string("no letter ") + c + " is given");
    }
    // The code below looks letters up without checking, so an unknown one must end the work here;
    // the mask then holds the rule alone.
    if (fault_count() != 0) return mask;
    const int32_t width = text_width(half.text);
    // Allows 701 - 14 = 687 columns, which keeps at least 7 free on each side, more than the 3 the
    // shadow needs.
    if (width > shown_right - shown_left + 1 - 2 * (shadow_dx + 4)) {
        report_fault(source_path, half.line,
                     "the lettering is " + std::to_string(width) + " columns wide; it must fit in the 701 shown");
        return mask;
    }
    // A width of 601 gives left = (801 - 601) / 2 = 100; the last column is 700, with 50 shown
    // columns free on either side.
    int32_t left = (shown_left + shown_right + 1 - width) / 2;
    for (char c : half.text) {
        if (c == ' ') {
            // The gap before the space was added with the previous letter, so this adds the space
            // and its second gap, in step with text_width.
            left += space_width + letter_gap;
            continue;
        }
        const letter_shape& shape = letters[c];
        const int32_t blocks = static_cast<int32_t>(shape.rows[0].size());
        for (int32_t y = 0; y < letter_rows * block_height; ++y) {
            for (int32_t x = 0; x < blocks * block_width; ++x) {
                // The quotients choose the block and the remainders the pixel in it: x = 19, y =
                // 10 is pixel (3, 3) of the third block in the second row.
                const char block =
                    shape.rows[static_cast<size_t>(y / block_height)][static_cast<size_t>(x / block_width)];
                if (block_covers(block, x % block_width, y % block_height)) {
                    mask[static_cast<size_t>((letter_top + y) * picture_width + left + x)] = true;
                }
            }
        }
        left += blocks * block_width + letter_gap;
    }
    return mask;
}

// Anything outside the half counts as empty, so callers may ask for neighbours beyond the border,
// and neither edge nor shadow passes from one half into the other.
static bool filled(const std::vector<bool>& mask, int32_t x, int32_t y) {
    return x >= 0 && x < picture_width && y >= 0 && y < half_height && mask[static_cast<size_t>(y * picture_width + x)];
}

// Stripes inside, a one-pixel dark edge where the shape meets the black, then the shadow.
static void paint_half(const logo_half& half, std::vector<uint8_t>& pixels) {
    const std::vector<bool> mask = shape_mask(half);
    for (int32_t y = 0; y < half_height; ++y) {
        // Columns outside 50..750 are not touched and stay transparent.
        for (int32_t x = shown_left; x <= shown_right; ++x) {
            uint8_t index = transparent;
            if (filled(mask, x, y)) {
                // Only the four direct neighbours count; a pixel whose sole empty neighbour is
                // diagonal keeps its stripe.
                const bool edge = !filled(mask, x - 1, y) || !filled(mask, x + 1, y) || !filled(mask, x, y - 1) ||
                                  !filled(mask, x, y + 1);
                // The stripe follows the row of the half, not of the letter, so letters and rule
                // share one pattern. sizeof gives the number of entries only because each is a
                // single byte.
                index = edge ? dark_red : stripes[static_cast<size_t>(y) % sizeof stripes];
            } else if (filled(mask, x - shadow_dx, y - shadow_dy)) {
                // A shadow pixel is an empty one with a filled pixel 3 columns left and 3 rows up,
                // so the shadow never covers the shape.
                index = dark_red;
            }
            pixels[static_cast<size_t>((half.first_row + y) * picture_width + x)] = index;
        }
    }
}

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    int status = 0;
    if (art_call_answered(tool, argc, argv, lines, status)) return status;
    source_path = argv[1];
    read_source(lines);
    if (fault_count() != 0) return finish_run();
    bmp_picture picture{picture_width,
                        picture_height,
                        {logo_colours, logo_colours + logo_colour_count},
                        std::vector<uint8_t>(static_cast<size_t>(picture_width * picture_height), transparent)};
    // shape_mask can still report faults at this stage, for a letter that was not given or for
    // lettering that is too wide.
    for (const logo_half& half : halves) paint_half(half, picture.pixels);
    return finish_art_output(source_path, argv[2], bmp_file(picture));
}
