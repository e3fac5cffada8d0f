// The content store: section texts from the compiled assets, menu names, and the colour-tag pass.
#include "reader/content.h"

#include <string_view>

#include "assets/content_data.h"
#include "controls/menu.h"
#include "controls/ticker.h"

std::string section_text[section_count + 1][section_line_count];
std::string section_names[section_count + 1];
int32_t line_colour[section_count + 1][section_line_count];

void assign_section_names() {
    section_names[1] = "Editorial.";
    section_names[2] = "Monthly Chart.";
    section_names[3] = "Monthly Overview.";
    section_names[4] = "Group Of The Month.";
    section_names[5] = "Group Release Stats.";
    section_names[6] = "Yearly Stats.";
    section_names[7] = "Yearly Overview.";
    section_names[8] = "Group Of The Year.";
    section_names[9] = "Alltime Stats.";
    section_names[10] = "Alltime Overview.";
    section_names[11] = "Monthly Interview.";
    section_names[12] = "Interface Help.";
    section_names[13] = "Rules.";
}

// Lines 1..N(s) of every section, the last one "<END>"; the compiler has checked that each
// section fits the table, so nothing is cut here.
static void fill_section_text() {
    for (int32_t s = 1; s <= section_count; ++s) {
        for (int32_t line = 1; line <= compiled_line_counts[s]; ++line) {
            section_text[s][line] = compiled_sections[s][line];
        }
    }
}

void build_content() {
    fill_section_text();
    // The ticker message, the pointer pictures and the button table are built here, after the
    // text and before the colour pass.
    append_ticker_message();
    build_pointer_images();
    build_menu_buttons();
    apply_colour_tags();
}

// The variant of a colour tag line, or 0 when the line is not exactly one of the eight tags.
static int32_t colour_tag_variant(std::string_view line) {
    constexpr std::string_view tags[9] = {"",       "<WHITE>", "<RED>",    "<GREEN>", "<BLUE>",
                                          "<GREY>", "<YELLOW>", "<PURPLE>", "<CYAN>"};
    for (int32_t variant = 1; variant <= 8; ++variant) {
        if (line == tags[variant]) return variant;
    }
    return 0;
}

void apply_colour_tags() {
    for (int32_t s = 1; s <= section_count; ++s) {
        int32_t colour = 1;
        for (int32_t line = 1; line < section_line_count && section_text[s][line] != "<END>"; ++line) {
            const int32_t variant = colour_tag_variant(section_text[s][line]);
            if (variant != 0) {
                section_text[s][line].clear();
                colour = variant;
            }
            line_colour[s][line] = colour;
        }
    }
}
