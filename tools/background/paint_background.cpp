// Paints the reader background picture from its layout file and writes it as a 24-bit bitmap.
// Usage: paint_background LAYOUT LABEL_FONT OUTPUT.bmp
// The layout lists colours and then elements in painter's order; a fault in it stops the
// painter with `layout:line: message` and writes nothing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "elements.h"
#include "label_font.h"

// The line being read, for messages.
static std::string layout_path;
static int32_t layout_line = 0;

[[noreturn]] static void layout_fault(const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", layout_path.c_str(), layout_line, message.c_str());
    std::exit(1);
}

// Words separated by blanks; a double-quoted text is one word (kept with its quotes).
static std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) layout_fault("text has no closing quote");
            words.push_back(line.substr(i, close - i + 1));
            i = close + 1;
        } else if (line[i] == '#') {
            break;
        } else {
            const size_t end = line.find_first_of(" \t\"", i);
            words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

static int32_t number_word(const std::string& word, int32_t low, int32_t high, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') layout_fault(std::string(what) + " '" + word + "' is not a number");
    if (value < low || value > high)
        layout_fault(std::string(what) + " " + word + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int32_t>(value);
}

static std::string text_word(const std::string& word) {
    if (word.size() < 2 || word.front() != '"') layout_fault("expected a text in double quotes, found '" + word + "'");
    const std::string text = word.substr(1, word.size() - 2);
    if (const char missing = missing_glyph(text)) layout_fault(std::string("the label font has no '") + missing + "'");
    return text;
}

static rgb colour_word(const std::string& word) {
    const auto found = layout_colours.find(word);
    if (found == layout_colours.end()) layout_fault("colour '" + word + "' is not defined");
    return found->second;
}

static void expect_words(const std::vector<std::string>& words, size_t count, const char* form) {
    if (words.size() != count) layout_fault(std::string("expected: ") + form);
}

// x y w h from words[1..4], kept inside the picture.
struct layout_rect {
    int32_t x, y, w, h;
};

static layout_rect rect_words(const std::vector<std::string>& words) {
    const int32_t x = number_word(words[1], 0, canvas_width - 1, "x");
    const int32_t y = number_word(words[2], 0, canvas_height - 1, "y");
    const int32_t w = number_word(words[3], 0, canvas_width - 1 - x, "w");
    const int32_t h = number_word(words[4], 0, canvas_height - 1 - y, "h");
    return {x, y, w, h};
}

static void check_fit(const std::string& text, int32_t room) {
    if (label_width(text) > room)
        layout_fault("label \"" + text + "\" is " + std::to_string(label_width(text)) + " pixels wide, the button has room for " +
                     std::to_string(room));
}

static void paint_rect_element(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    if (kind == "plate") {
        expect_words(words, 5, "plate X Y W H");
        const layout_rect r = rect_words(words);
        paint_plate(r.x, r.y, r.w, r.h);
    } else if (kind == "well") {
        expect_words(words, 7, "well X Y W H TOP_COLOUR BOTTOM_COLOUR");
        const layout_rect r = rect_words(words);
        paint_well(r.x, r.y, r.w, r.h, colour_word(words[5]), colour_word(words[6]));
    } else if (kind == "button") {
        expect_words(words, 6, "button X Y W H \"LABEL\"");
        const layout_rect r = rect_words(words);
        const std::string label = text_word(words[5]);
        check_fit(label, button_label_room(r.w, false));
        paint_button(r.x, r.y, r.w, r.h, label);
    } else if (kind == "section") {
        expect_words(words, 7, "section X Y W H NUMBER \"LABEL\"");
        const layout_rect r = rect_words(words);
        const int32_t number = number_word(words[5], 1, 99, "section number");
        const std::string label = text_word(words[6]);
        check_fit(label, button_label_room(r.w, true));
        paint_section_button(r.x, r.y, r.w, r.h, number, label);
    } else if (kind == "icon") {
        expect_words(words, 6, "icon X Y W H cross|speaker|up|down");
        const layout_rect r = rect_words(words);
        const std::string& icon = words[5];
        if (icon != "cross" && icon != "speaker" && icon != "up" && icon != "down")
            layout_fault("icon '" + icon + "' is not one of cross, speaker, up, down");
        paint_icon_button(r.x, r.y, r.w, r.h, icon);
    } else if (kind == "trough" || kind == "grille" || kind == "bars") {
        expect_words(words, 5, "trough|grille|bars X Y W H");
        const layout_rect r = rect_words(words);
        if (kind == "trough") paint_trough(r.x, r.y, r.w, r.h);
        if (kind == "grille") paint_grille(r.x, r.y, r.w, r.h);
        if (kind == "bars") paint_bars(r.x, r.y, r.w, r.h);
    } else {
        layout_fault("unknown element '" + kind + "'");
    }
}

static void paint_line(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    if (kind == "colour") {
        expect_words(words, 5, "colour NAME RED GREEN BLUE");
        layout_colours[words[1]] = {number_word(words[2], 0, 255, "red"), number_word(words[3], 0, 255, "green"),
                                    number_word(words[4], 0, 255, "blue")};
        return;
    }
    // Every element may use any colour, so all must be known before the first one.
    for (int32_t i = 0; i < element_colour_count; ++i)
        if (layout_colours.count(element_colour_names[i]) == 0)
            layout_fault(std::string("colour '") + element_colour_names[i] + "' must be defined before the first element");
    if (kind == "backdrop") {
        expect_words(words, 1, "backdrop");
        paint_backdrop();
    } else if (kind == "logo") {
        expect_words(words, 5, "logo X Y chrome|gold \"TEXT\"");
        if (words[3] != "chrome" && words[3] != "gold") layout_fault("logo finish '" + words[3] + "' is not chrome or gold");
        paint_logo(number_word(words[1], 0, canvas_width - 1, "x"), number_word(words[2], 0, canvas_height - 1, "y"),
                   words[3] == "gold", text_word(words[4]));
    } else if (kind == "text") {
        expect_words(words, 5, "text X Y COLOUR \"TEXT\"");
        paint_text(number_word(words[1], 0, canvas_width - 1, "x"), number_word(words[2], 0, canvas_height - 1, "y"),
                   colour_word(words[3]), text_word(words[4]));
    } else {
        paint_rect_element(words);
    }
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: paint_background LAYOUT LABEL_FONT OUTPUT.bmp\n");
        return 2;
    }
    if (!load_label_font(argv[2])) return 1;
    layout_path = argv[1];
    std::ifstream in(layout_path);
    if (!in) layout_fault("cannot read the layout");
    std::string line;
    while (std::getline(in, line)) {
        ++layout_line;
        const std::vector<std::string> words = split_words(line);
        if (!words.empty()) paint_line(words);
    }
    if (!write_bitmap(argv[3])) {
        std::fprintf(stderr, "%s:1: cannot write the bitmap\n", argv[3]);
        return 1;
    }
    return 0;
}
