// SPDX-License-Identifier: GPL-2.0-or-later
// The HTML edition: the whole issue as one self-contained page, readable in any browser,
// with the reader's colours, rules and bars and an anchor per section.
#include "tools/export/editions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gfx/colours.h"
#include "music/tune_table.h"
#include "reader/content.h"
#include "reader/headings.h"
#include "reader/tags.h"

// Builds the whole page as one string: head and style sheet, title and ticker, tune list,
// contents, then the sections. The style sheet and the body meet only in class names: the sheet
// makes one class per colour variant and one per heading tag, and the section and ticker code
// picks among them by number. Text from the store passes through the escaping here before it joins
// the markup. The content store and colour table must be filled before html_edition is called,
// since the style sheet reads the colours as it is built.
static std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

static std::string rgb(int32_t red, int32_t green, int32_t blue) {
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", static_cast<int>(red), static_cast<int>(green),
                  static_cast<int>(blue));
    return text;
}

static std::string hex_colour(uint32_t colour) {
    // Room for '#', six digits and the terminating zero. The mask drops the top byte, which would
    // otherwise give eight digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// part of whole as a CSS percentage, to two decimals.
static std::string percent(int32_t part, int32_t whole) {
    char text[16];
    // Multiplying by 100.0 makes the division a floating-point one: 4 of 12 gives "33.33%".
    std::snprintf(text, sizeof text, "%.2f%%", part * 100.0 / whole);
    return text;
}

// A colour of intensity v in the channels a heading tag lights.
static std::string tag_colour(int32_t tag, int32_t v) {
    // One multiplication puts v into every lit channel at once. This works while each byte of the
    // multiplier is 0 or 1 and v is at most 255, so that nothing carries into the next byte:
    // 0x010100 times 200 splits into rgb(200,200,0).
    const uint32_t colour = static_cast<uint32_t>(v) * heading_channels(tag);
    return rgb(static_cast<int32_t>(colour >> 16), static_cast<int32_t>((colour >> 8) & 0xFF),
               static_cast<int32_t>(colour & 0xFF));
}

// The rainbow rule as the reader draws it in its first frame, sampled along the run.
static std::string rainbow_gradient() {
    std::string stops;
    const int32_t first_phase = 14;
    // A stop every 33 pixels is enough, because the browser blends between them. Positions are
    // measured against the last pixel, rule_length - 1, so pixel 0 is 0.00%. Each stop brings its
    // own leading comma, which lets the list follow "to right" directly.
    for (int32_t k = 0; k < rule_length; k += 33) {
        const double t = k + first_phase;
        stops += "," +
                 rgb(static_cast<int32_t>(rainbow_channel(0, t)), static_cast<int32_t>(rainbow_channel(1, t)),
                     static_cast<int32_t>(rainbow_channel(2, t))) +
                 " " + percent(k, rule_length - 1);
    }
    return "linear-gradient(to right" + stops + ")";
}

// The CSS of one rule or bar class.
static std::string heading_style(int32_t tag) {
    const std::string name = ".h" + std::to_string(tag);
    // The two special rules are picked out first, because the range test below would take in any
    // tag under first_bar_heading. A rule is a thin background image centred in the line's box;
    // max() keeps it at least one pixel high when the font is small.
    if (tag == 1) return name + "{background:linear-gradient(#fff,#fff) 0 50%/100% max(1px,.083em) no-repeat}\n";
    if (tag == rainbow_heading)
        return name + "{background:" + rainbow_gradient() + " 0 50%/100% max(1px,.083em) no-repeat}\n";
    if (tag < first_bar_heading) {
        // The renderer's levels where the rule stops climbing and starts falling, and at both ends.
        const int32_t last = rule_length - 1;
        const int32_t top_end = fade_length - 1;
        // The fall mirrors the climb. With a rule of 100 pixels and a fade of 10, the climb would
        // end at pixel 9 and the fall would run from pixel 91 to pixel 99. CSS blends evenly
        // between stops, so the four corner levels are all it is given.
        const int32_t fall_start = rule_length - top_end;
        return name + "{background:linear-gradient(to right," + tag_colour(tag, fading_rule_level(0)) + " 0%," +
               tag_colour(tag, fading_rule_level(top_end)) + " " + percent(top_end, last) + "," +
               tag_colour(tag, fading_rule_level(fall_start)) + " " + percent(fall_start, last) + "," +
               tag_colour(tag, fading_rule_level(last)) + " 100%) 0 50%/100% max(1px,.083em) no-repeat}\n";
    }
    // Seven rows, 3..9 of the line's twelve, in the renderer's levels.
    std::string stops = "transparent 0 25%";
    for (int32_t row = 0; row < bar_rows; ++row) {
        // Giving each row both a start and an end makes hard edges instead of a blend. Row 0
        // covers 25.00% to 33.33% and row 6 covers 75.00% to 83.33%, just short of where the
        // closing transparent part begins.
        stops += "," + tag_colour(tag, bar_row_level(row)) + " " + percent(3 + row, 12) + " " + percent(4 + row, 12);
    }
    return name + "{background:linear-gradient(to bottom," + stops + ",transparent 83.34%)}\n";
}

static std::string style_sheet() {
    // The .rule width of 81ch equals edition_line_width, so rules and bars span a full page line;
    // the span is empty, so it needs inline-block and a height to show. Browsers tend to leave out
    // backgrounds in print, and the rules and bars are backgrounds, hence the print-color-adjust
    // pair.
    std::string css =
        "*{box-sizing:border-box}\n"
        "body{margin:0;background:#000;color:#ddd;font-family:system-ui,sans-serif;line-height:1.4}\n"
        "header,nav,main{max-width:60em;margin:0 auto;padding:0 1em}\n"
        "h1{font-size:1.6em;color:#fcfe7e;letter-spacing:.1em}\n"
        "h2{font-size:1.2em;color:#fcfe7e;border-top:1px solid #335;padding-top:1em}\n"
        "a{color:#9cf}\n"
        ".ticker{font-family:ui-monospace,Consolas,monospace;font-size:.9em}\n"
        "pre.page{font-family:ui-monospace,'DejaVu Sans Mono',Consolas,monospace;line-height:1.17;"
        "font-size:min(1rem,calc((100vw - 2.5em)/50));overflow-x:auto;margin:0 0 1em}\n"
        ".rule{display:inline-block;width:81ch;height:1.17em;vertical-align:top}\n"
        "@media print{body{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
        "pre.page{font-size:8pt;break-inside:auto}section{break-before:page}nav{display:none}}\n";
    // The colours of the font's main stroke, palette entry 7.
    for (int32_t v = 1; v <= last_opaque_variant; ++v) {
        // The class number is the variant itself, so the ticker and the sections can name a class
        // without a lookup.
        css += ".c" + std::to_string(v) + "{color:" + hex_colour(colour_table[7][v]) + "}\n";
    }
    for (int32_t tag = 1; tag <= heading_count; ++tag) css += heading_style(tag);
    return css;
}

// The staff message with its colour codes turned into colours; every brace group of three
// characters is hidden, as the ticker hides it.
static std::string ticker_html(std::string_view message) {
    // One span is open at all times: it starts in variant 1, a colour change closes it and opens
    // the next, and the return closes the last.
    std::string out = "<p class=\"ticker\"><span class=\"c1\">";
    for (size_t i = 0; i < message.size(); ++i) {
        // The length test comes before the look at the third character, so a brace within the last
        // two characters is kept as text.
        if (message[i] == '{' && i + 2 < message.size() && message[i + 2] == '}') {
            const int32_t variant = ticker_letter_variant(message[i + 1]);
            // A letter with no variant gives 0: the group is still hidden, but the colour stays as
            // it was.
            if (variant != 0) out += "</span><span class=\"c" + std::to_string(variant) + "\">";
            // Two steps here and one from the loop pass over the three characters of the group.
            i += 2;
            continue;
        }
        out += escaped(message.substr(i, 1));
    }
    return out + "</span></p>\n";
}

static std::string section_html(int32_t s) {
    std::string out = "<section id=\"" + section_anchors[s] + "\">\n<h2>" + escaped(section_names[s]) +
                      "</h2>\n<pre class=\"page\">\n";  // a parser drops this first newline
    const std::span<const std::string_view> lines = section_lines(s);
    const std::span<const int32_t> colours = section_colours(s);
    // Entry 0 is skipped, and the page ends at end_tag or at the last line, whichever comes first.
    for (size_t line = 1; line < lines.size() && lines[line] != end_tag; ++line) {
        const std::string_view text = lines[line];
        const int32_t tag = heading_number(text);
        if (tag != 0) {
            out += "<span class=\"rule h" + std::to_string(tag) + "\"></span>";
        } else if (!text.empty()) {
            // Cut first, escape second: an escaped "&amp;" is five characters for one shown, so
            // cutting afterwards would shorten the line or split an entity. The colour has the
            // same index as its line.
            out += "<span class=\"c" + std::to_string(colours[line]) + "\">" + escaped(shown_line(text)) + "</span>";
        }
        // Added for empty lines too, so the page keeps its vertical spacing inside the pre
        // element.
        out += '\n';
    }
    return out + "</pre>\n</section>\n";
}

std::string html_edition() {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        escaped(issue_title) + "</title>\n<style>\n" + style_sheet() + "</style>\n</head>\n<body>\n";
    out += "<header>\n<h1>" + escaped(issue_title) + "</h1>\n" + ticker_html(staff_message);
    out += "<p>The music of this issue:</p>\n<ol class=\"tunes\">\n";
    // Tunes count from 1, as the items of an ordered list do, so the numbers on the page agree
    // with the table.
    for (int32_t t = 1; t <= tune_count; ++t) {
        out += "<li>" + escaped(tune_title[t]) + " <small>by " + escaped(tune_composer[t]) + "</small></li>\n";
    }
    out += "</ol>\n</header>\n<nav>\n<h2>Contents</h2>\n<ol>\n";
    for (int32_t s = 1; s <= section_count; ++s) {
        // The link uses the same anchor entry that section_html puts in the section's id; the two
        // must stay in step.
        out += "<li><a href=\"#" + section_anchors[s] + "\">" + escaped(section_names[s]) + "</a></li>\n";
    }
    out += "</ol>\n</nav>\n<main>\n";
    for (int32_t s = 1; s <= section_count; ++s) out += section_html(s);
    return out + "</main>\n</body>\n</html>\n";
}
