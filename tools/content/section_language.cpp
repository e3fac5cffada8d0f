// SPDX-License-Identifier: GPL-2.0-or-later
// Compiling one section source line by line: paragraphs gather running text until something
// else ends them, directives insert the desk's lines or block letters or shape the section's
// length.
#include "tools/content/section_language.h"

#include <map>

#include "tools/common/diagnostics.h"
#include "tools/common/nearest_name.h"
#include "tools/content/block_letters.h"
#include "tools/content/figure_text.h"
#include "tools/content/justify.h"
#include "tools/content/section_tags.h"
#include "tools/desk/desk.h"
#include "tools/desk/group_block.h"
#include "tools/desk/number_words.h"
#include "tools/issue/source_check.h"

namespace {

// Turns the source of one section into numbered output lines, each paired with the source line it
// came from. compile_section_source hands lines in order to source_line, which gathers words,
// flushes them as justified lines when another kind of line comes, and passes directives to their
// handlers. These append output or note a request, such as padding or a total length, that is
// settled only after the END line, when block order and length are checked. The steps share one
// section_state, and most faults are reported without stopping the compile.
struct output_line {
    std::string text;  // code page 437
    int32_t source;    // the line it came from
};

// An entry is made only once group_directive has found the group in the monthly chart of a sound
// desk. check_block_order relies on this when it dereferences find_row without a null test.
struct group_block_place {
    std::string group;
    int32_t source;
};

// Entries are appended as the output grows, so their positions never decrease and fit_length can
// place them in one pass.
struct pad_place {
    size_t at;  // the output line the blank lines go before
    int32_t source;
};

// The compile of one section in progress.
struct section_state {
    const std::string& file;
    const desk_month* desk;
    std::vector<output_line> out;
    std::vector<pad_place> pads;
    int32_t lines_wanted = 0, lines_source = 0;  // @lines N and its line
    int32_t wide_source = 0;                     // an @wide waiting for its verbatim line
    std::vector<std::string> words;              // the paragraph being gathered, code page 437
    // Runs parallel to words: entry i is the source line of word i, so both are pushed and cleared
    // together.
    std::vector<int32_t> word_sources;
    bool desk_skipped = false;  // an insertion left out for the desk's own faults
    int32_t end_line = 0;
    const block_font* letters = nullptr;
    std::vector<group_block_place> blocks;  // the @group blocks, in the source's order
};

}  // namespace

// The text is in code page 437, one byte a character, so its size is its width. Up to 80 passes,
// 81 or 82 passes only with @wide, and 83 never does. An @wide before a line of 80 or fewer is
// itself a fault, reported at the @wide line.
static void check_length(section_state& s, const std::string& text, int32_t source, bool wide) {
    const int32_t length = static_cast<int32_t>(text.size());
    if (length > stored_columns) {
        report_fault(s.file, source, stored_columns + 1,
                     "line of " + std::to_string(length) + " characters; at most 82 fit the page, even after @wide");
    } else if (length > page_columns && !wide) {
        report_fault(s.file, source, page_columns + 1,
                     "line of " + std::to_string(length) +
                         " characters; the page shows 80 whole, so shorten it, or put @wide before it when the cut "
                         "is meant");
    } else if (wide && length <= page_columns) {
        report_fault(s.file, s.wide_source,
                     "@wide is not needed: line " + std::to_string(source) + " has " + std::to_string(length) +
                         " characters, and 80 fit");
    }
}

static void end_paragraph(section_state& s) {
    if (s.words.empty()) return;
    for (const justified_line& line : justify_words(s.words)) {
        // A justified line can hold words from several source lines; its faults point to the one
        // its first word came from.
        const int32_t source = s.word_sources[line.first_word];
        check_length(s, line.text, source, false);
        s.out.push_back({line.text, source});
    }
    s.words.clear();
    s.word_sources.clear();
}

// The line in code page 437 with its figures in place; false (and a blank kept in its place, so
// the length checks do not cascade) when anything was reported.
static bool page_text(section_state& s, int32_t source, const std::string& text, std::string& cp437) {
    // The text is first converted as written, so bad characters are reported at the source's own
    // columns before figures shift them. That result is only a check: figures go into the UTF-8
    // text, which is then converted again.
    std::string checked, filled;
    if (!convert_line(s.file, source, text, checked) || !put_figures(s.file, source, text, s.desk, filled)) {
        cp437.clear();
        return false;
    }
    return convert_line(s.file, source, filled, cp437);
}

static void add_desk_lines(section_state& s, int32_t source, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::string cp437;
        convert_line(s.file, source, line, cp437);
        s.out.push_back({cp437, source});
    }
}

// True when the desk can serve the directive; reports it when there is no desk folder.
static bool desk_ready(section_state& s, int32_t source, const std::string& directive) {
    if (s.desk == nullptr) {
        report_fault(s.file, source,
                     directive +
                         " needs the chart desk, but the assets have no desk folder (desk/ with releases.txt, "
                         "standings.txt and groups.txt)");
        return false;
    }
    // An unsound desk adds no fault here, but the lines it would have given are absent. The flag
    // makes fit_length skip its comparison, which would otherwise blame @lines for the gap.
    if (!s.desk->sound) s.desk_skipped = true;
    return s.desk->sound;
}

static void table_directive(section_state& s, int32_t source, const std::string& which) {
    if (which != "monthly" && which != "yearly" && which != "alltime") {
        report_fault(s.file, source, "@table takes monthly, yearly or alltime, not '" + which + "'");
        return;
    }
    if (!desk_ready(s, source, "@table")) return;
    const chart& c = which == "monthly" ? s.desk->monthly : which == "yearly" ? s.desk->yearly : s.desk->alltime;
    add_desk_lines(s, source, c.lines);
}

static void group_directive(section_state& s, int32_t source, const std::string& group) {
    if (group.empty()) {
        report_fault(s.file, source, "@group takes the name of a group of the monthly chart");
        return;
    }
    if (!desk_ready(s, source, "@group")) return;
    if (find_row(s.desk->monthly, group) == nullptr) {
        std::vector<std::string> charted;
        for (const chart_row& row : s.desk->monthly.rows) charted.push_back(row.group);
        // A group in the standings but not in the chart is a real name without releases this
        // month; one in neither is answered with the nearest charted name.
        const bool known = find_standing(s.desk->standings, group) != nullptr;
        report_fault(s.file, source,
                     known ? "'" + group + "' has no releases this month; @group shows a group of the monthly chart"
                           : "unknown group '" + group + "'; the nearest in the monthly chart is '" +
                                 nearest_name(group, charted) + "'");
        return;
    }
    s.blocks.push_back({group, source});
    add_desk_lines(s, source, group_block_lines(*s.desk, group));
}

// The group blocks follow the monthly chart: one for each group of it, in its order, so a reader
// finds a group where the chart ranks it.
static void check_block_order(section_state& s) {
    // Blocks are optional: a section without an accepted @group is not checked. Once there is one,
    // every group of the chart needs its own.
    if (s.blocks.empty() || s.desk == nullptr || !s.desk->sound) return;
    std::map<std::string, int32_t> seen;
    const group_block_place* previous = nullptr;
    for (const group_block_place& block : s.blocks) {
        const int32_t place = find_row(s.desk->monthly, block.group)->place;
        // A repeated block is reported and left out of the order test: neither seen nor previous
        // changes.
        if (seen.count(block.group) != 0) {
            report_fault(
                s.file, block.source,
                "a second block of '" + block.group + "'; its block is at line " + std::to_string(seen[block.group]));
            continue;
        }
        seen[block.group] = block.source;
        if (previous != nullptr && place < find_row(s.desk->monthly, previous->group)->place)
            report_fault(s.file, block.source,
                         "'" + block.group + "' is " + ordinal_text(place) +
                             " in the monthly chart, so its block comes before that of '" + previous->group + "' (" +
                             ordinal_text(find_row(s.desk->monthly, previous->group)->place) + ", line " +
                             std::to_string(previous->source) + "); the blocks follow the chart's order");
        // previous moves on even after an order fault, so one misplaced block does not make all
        // later ones fail. Places 1, 3, 2, 4 give a single fault, at 2, since 4 is then compared
        // with 2.
        previous = &block;
    }
    for (const chart_row& row : s.desk->monthly.rows) {
        if (seen.count(row.group) != 0) continue;
        // Takes the rows to stand in place order without gaps, place p at index p - 1, so the row
        // ranked just before is at p - 2: for place 5, index 3.
        const chart_row* before = row.place > 1 ? &s.desk->monthly.rows[static_cast<size_t>(row.place - 2)] : nullptr;
        const std::string where =
            before != nullptr && seen.count(before->group) != 0
                ? "after the block of '" + before->group + "' (line " + std::to_string(seen[before->group]) + ")"
                : "in its place in the chart's order";
        report_fault(s.file, s.blocks.back().source,
                     "'" + row.group + "' is " + ordinal_text(row.place) +
                         " in the monthly chart but has no block here; add `@group " + row.group + "` " + where);
    }
}

static void letters_directive(section_state& s, int32_t source, const std::string& text) {
    if (text.empty()) {
        report_fault(s.file, source, "@letters takes the words to draw in block letters, as `@letters Quillmarsh`");
        return;
    }
    if (s.letters == nullptr || s.letters->path.empty()) {
        report_fault(s.file, source,
                     "@letters needs the block-letter font, fonts/block_letters.txt, which the assets lack");
        return;
    }
    std::vector<std::string> lines;
    std::string why;
    if (!block_letter_lines(*s.letters, text, lines, why)) {
        report_fault(s.file, source, why);
        return;
    }
    for (const std::string& line : lines) {
        std::string cp437;
        // @wide cannot lift the limit here, since source_line has already rejected an @wide
        // followed by a directive. The line is pushed even after a fault, which keeps the count
        // for @lines.
        if (convert_line(s.file, source, line, cp437)) check_length(s, cp437, source, false);
        s.out.push_back({cp437, source});
    }
}

static void lines_directive(section_state& s, int32_t source, const std::string& count) {
    int32_t n = 0;
    // Only a valid @lines fills lines_source, so a second one after a malformed first is judged on
    // its own and not called a duplicate.
    if (s.lines_source != 0) {
        report_fault(s.file, source, "a second @lines; the first is at line " + std::to_string(s.lines_source));
    } else if (!read_count(count, n) || n < 1 || n > section_line_limit) {
        report_fault(s.file, source,
                     "@lines takes the section's length, its <END> line's number 1..5000, not '" + count + "'");
    } else {
        s.lines_wanted = n, s.lines_source = source;
    }
}

static void directive(section_state& s, int32_t source, const std::string& text) {
    const size_t blank = text.find(' ');
    // For @group Quillmarsh the blank is at index 6, so the name is the 5 characters from index 1
    // and the argument is taken from the rest. Without a blank the argument is empty.
    const std::string name = text.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    const std::string argument = blank == std::string::npos ? "" : without_blanks(text.substr(blank));
    const bool bare = name == "pad" || name == "wide";
    if (bare && !argument.empty()) {
        report_fault(s.file, source, "@" + name + " stands alone on its line");
    } else if (name == "table") {
        table_directive(s, source, argument);
    } else if (name == "group") {
        group_directive(s, source, argument);
    } else if (name == "pad") {
        // The paragraph above is already flushed, so the size of out is the index of the next
        // output line. How many blank lines go there is known only in fit_length.
        s.pads.push_back({s.out.size(), source});
    } else if (name == "lines") {
        lines_directive(s, source, argument);
    } else if (name == "wide") {
        s.wide_source = source;
    } else if (name == "letters") {
        letters_directive(s, source, argument);
    } else {
        report_fault(s.file, source,
                     "unknown directive '@" + name + "'; the nearest is @" +
                         nearest_name(name, {"table", "group", "letters", "pad", "lines", "wide"}) +
                         " (the directives are @table, @group, @letters, @pad, @lines and @wide)");
    }
}

static void source_line(section_state& s, int32_t source, const std::string& text) {
    const bool verbatim = text.empty() || text[0] == ' ';
    if (s.wide_source != 0 && !verbatim) {
        report_fault(s.file, s.wide_source, "@wide stands right before the verbatim line it lets through");
        s.wide_source = 0;
    }
    // Whatever is not verbatim, a tag, a directive or a tag lookalike is running text. Its words
    // join the paragraph and give no output yet; runs of blanks make no empty words.
    if (!verbatim && !is_tag_line(text) && text[0] != '@' && tag_lookalike(text).empty()) {
        std::string cp437;
        page_text(s, source, text, cp437);
        size_t start = 0;
        while (start < cp437.size()) {
            size_t end = cp437.find(' ', start);
            if (end == std::string::npos) end = cp437.size();
            if (end > start) s.words.push_back(cp437.substr(start, end - start)), s.word_sources.push_back(source);
            start = end + 1;
        }
        return;
    }
    // The flush must come before the line is handled, or the paragraph would land after the tag,
    // directive or verbatim line that ended it.
    end_paragraph(s);
    if (text[0] == '@' && !verbatim) {
        directive(s, source, text);
    } else if (verbatim) {
        std::string cp437;
        // check_length uses wide_source for its message, so that is cleared only afterwards. It
        // serves a single line: the next line of 81 characters needs its own @wide.
        if (page_text(s, source, text, cp437)) check_length(s, cp437, source, s.wide_source != 0);
        s.wide_source = 0;
        s.out.push_back({cp437, source});
    } else if (is_tag_line(text)) {
        // The END line goes into the output like other tags, so it counts towards @lines.
        s.out.push_back({text, source});
        if (text == "<END>") s.end_line = source;
    } else {
        report_fault(s.file, source, tag_lookalike(text));
    }
}

// The section's length against its @lines, with blank lines spread over the @pad places, the
// first places taking one more each.
static void fit_length(section_state& s) {
    if (!s.pads.empty() && s.lines_wanted == 0) {
        report_fault(s.file, s.pads[0].source, "@pad needs an @lines giving the section's length");
        return;
    }
    if (s.lines_wanted == 0 || s.desk_skipped) return;
    const int32_t count = static_cast<int32_t>(s.out.size());
    const int32_t missing = s.lines_wanted - count;
    const std::string said =
        "@lines " + std::to_string(s.lines_wanted) + ", but the section comes to " + std::to_string(count) + " lines";
    if (missing < 0) {
        report_fault(
            s.file, s.lines_source,
            said + (s.pads.empty() ? "" : " before any padding") + ": " + std::to_string(-missing) + " too many");
        return;
    }
    if (missing > 0 && s.pads.empty()) {
        report_fault(s.file, s.lines_source,
                     said + ": " + std::to_string(missing) + " missing; add them, or an @pad where blank lines may go");
        return;
    }
    std::vector<output_line> fitted;
    const size_t places = s.pads.size();
    size_t place = 0;
    for (size_t i = 0; i <= s.out.size(); ++i) {
        for (; place < places && s.pads[place].at == i; ++place) {
            // The remainder goes to the first places: 7 missing lines over 3 pads give 3, 2 and 2.
            // This is reached only when there is a pad, so places is not 0 in the division.
            const size_t share =
                static_cast<size_t>(missing) / places + (place < static_cast<size_t>(missing) % places);
            for (size_t k = 0; k < share; ++k) fitted.push_back({"", s.pads[place].source});
        }
        if (i < s.out.size()) fitted.push_back(s.out[i]);
    }
    s.out = fitted;
}

void compile_section_source(section_source& section, const std::vector<std::string>& lines, const desk_month* desk,
                            const block_font* letters) {
    // The initialisers match the fields by position, so a field added to section_state needs its
    // value at the same spot here.
    section_state s{section.file, desk, {}, {}, 0, 0, 0, {}, {}, false, 0, letters, {}};
    // Index 0 is a filler, so that output line n sits at index n in both vectors. The early
    // returns below leave the section with only this entry.
    section.lines.assign(1, "");
    section.sources.assign(1, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        const std::string& text = lines[i];
        if (line > section_line_limit) {
            report_fault(s.file, line, 1, "more than 5000 lines; the program holds lines 1..5000");
            return;
        }
        // Tested before comment lines are skipped, so even a comment or an empty line after END is
        // a fault. Only the first such line is reported.
        if (s.end_line != 0) {
            report_fault(s.file, line, 1,
                         (text == "<END>" ? "a second <END>" : std::string("a line after <END>")) +
                             "; the section ended at line " + std::to_string(s.end_line));
            return;
        }
        // A comment does not reach source_line, so it neither ends a paragraph nor uses up a
        // waiting @wide. Its number still counts, which keeps later faults at their true lines.
        if (!text.empty() && text[0] == '#') continue;
        source_line(s, line, text);
    }
    // No final end_paragraph is needed: the END line has flushed the last paragraph, and without
    // that line compiling stops here.
    if (s.end_line == 0) {
        report_fault(s.file, lines.empty() ? 1 : static_cast<int32_t>(lines.size()), 1,
                     "the section has no closing <END> line");
        return;
    }
    if (s.wide_source != 0)
        report_fault(s.file, s.wide_source, "@wide stands right before the verbatim line it lets through");
    check_block_order(s);
    fit_length(s);
    // The output needs its own test, since inserted charts, letters and padding can take a short
    // source past the limit.
    if (s.out.size() > static_cast<size_t>(section_line_limit))
        report_fault(
            s.file, s.end_line,
            "the section comes to " + std::to_string(s.out.size()) + " lines; the program holds lines 1..5000");
    for (const output_line& line : s.out) section.lines.push_back(line.text), section.sources.push_back(line.source);
}
