// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a score file: module settings, instrument blocks, phrases, patterns and the order.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/module/instrument_parse.h"
#include "tools/module/parse.h"
#include "tools/module/score_words.h"

// The reader's place in the score: which block is open and what it has gathered so far.
struct score_reader {
    score_data score;
    std::vector<phrase_def> phrases;
    std::vector<std::vector<source_token>> tracks;  // per channel, of the open pattern
    // True for a channel once a line names it; end_pattern leaves the others with the cells they
    // got from `like`, or empty.
    std::vector<bool> track_given;
    std::string block;  // "", instrument, phrase or pattern
    int32_t block_line = 0;
    bool block_refused = false;  // its opening line was refused: pass over it
    std::vector<std::string> order_names;
    // Kept as words until finish_order, so an order line may stand before the patterns it names.
    std::vector<source_token> order_tokens;
    std::vector<bool> pattern_played;
    // Set once a pattern has sized its cells by the channel count, as another count would shift
    // every row-major index.
    bool channels_fixed = false;
};

static bool is_name(const std::string& text) {
    if (text.empty() || !std::islower(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text) {
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

// The count includes the keyword itself, which is why the message gives one less.
static void check_arguments(const std::vector<source_token>& words, size_t count) {
    if (words.size() != count)
        score_error(words[0].line, "'" + words[0].text + "' takes " + std::to_string(count - 1) + " value(s)");
}

// Gives -1 for an unknown name. begin_pattern relies on that both to refuse a duplicate and to
// find a `like` base.
static int32_t pattern_index(const score_reader& reader, const std::string& name) {
    for (size_t i = 0; i < reader.score.patterns.size(); ++i) {
        if (reader.score.patterns[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// Builds the pattern apart from the score and adds it last, so a refused opening line leaves no
// half-made pattern behind.
static void begin_pattern(score_reader& reader, const std::vector<source_token>& words) {
    if (words.size() < 2 || !is_name(words[1].text)) score_error(words[0].line, "pattern needs a lower-case name");
    if (pattern_index(reader, words[1].text) >= 0)
        score_error(words[0].line, "a pattern '" + words[1].text + "' exists already");
    pattern_data pattern;
    pattern.name = words[1].text;
    pattern.line = words[0].line;
    // Sized at once for the default rows, so a pattern without options is complete: 64 rows of 8
    // channels are 512 cells.
    pattern.cells.assign(static_cast<size_t>(pattern.rows * reader.score.channels), cell{});
    // Options come in pairs and apply from left to right, each replacing the cells: `like` after
    // `rows` takes the base's row count, and `rows` after `like` starts again from empty cells.
    for (size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) score_error(words[i].line, "'" + words[i].text + "' needs a value");
        if (words[i].text == "rows") {
            pattern.rows = token_integer(words[i + 1], 1, 256);
            pattern.cells.assign(static_cast<size_t>(pattern.rows * reader.score.channels), cell{});
        } else if (words[i].text == "like") {
            const int32_t base = pattern_index(reader, words[i + 1].text);
            if (base < 0) score_error(words[i].line, "no pattern named '" + words[i + 1].text + "' to start from");
            // The reference holds because nothing is added to the patterns before the loop ends.
            // For the same reason a pattern cannot start from itself.
            const pattern_data& from = reader.score.patterns[static_cast<size_t>(base)];
            pattern.rows = from.rows;
            pattern.cells = from.cells;
        } else {
            score_error(words[i].line, "a pattern takes 'rows N' and 'like NAME', not '" + words[i].text + "'");
        }
    }
    reader.score.patterns.push_back(pattern);
    reader.tracks.assign(static_cast<size_t>(reader.score.channels), {});
    reader.track_given.assign(static_cast<size_t>(reader.score.channels), false);
    reader.channels_fixed = true;
}

// Runs at `end` because a track may be spread over several lines, and its tokens can be laid out
// over the rows only when they are all there.
static void end_pattern(score_reader& reader) {
    pattern_data& pattern = reader.score.patterns.back();
    const size_t channels = static_cast<size_t>(reader.score.channels);
    for (size_t channel = 0; channel < channels; ++channel) {
        if (!reader.track_given[channel]) continue;
        // Each channel is guarded on its own, so a fault in one leaves its cells as they were and
        // the other channels are still read.
        read_or_skip([&] {
            const std::vector<cell> column =
                expand_track(reader.tracks[channel], pattern.rows, reader.score, reader.phrases, reader.block_line);
            // Row 2 of channel index 3 among 8 channels lands at 2 * 8 + 3 = 19.
            for (size_t row = 0; row < column.size(); ++row) pattern.cells[row * channels + channel] = column[row];
        });
    }
}

// "3: C-4 . E-4 ..." inside a pattern; several lines for one channel join up.
static void add_track_line(score_reader& reader, const std::vector<source_token>& words) {
    const std::string& head = words[0].text;
    if (head.size() < 2 || head.back() != ':')
        score_error(words[0].line, "a pattern line starts with a channel number and a colon, like '3:'");
    // Wrapped as a token without its colon so that token_integer checks form and range together:
    // "3:" becomes 3, stored at index 2.
    const int32_t channel =
        token_integer({head.substr(0, head.size() - 1), words[0].line, false}, 1, reader.score.channels);
    // Even a bare "3:" marks the channel as given, so its track is expanded instead of keeping the
    // cells from `like`.
    reader.track_given[static_cast<size_t>(channel) - 1] = true;
    std::vector<source_token>& track = reader.tracks[static_cast<size_t>(channel) - 1];
    const std::vector<source_token> row_words = split_brackets({words.begin() + 1, words.end()});
    track.insert(track.end(), row_words.begin(), row_words.end());
}

// Handles a line outside any block. Repeating a setting overwrites it, except for order, whose
// lines add up.
static void read_setting(score_reader& reader, const std::vector<source_token>& words) {
    const std::string& key = words[0].text;
    score_data& score = reader.score;
    if (key == "module") {
        check_arguments(words, 2);
        if (words[1].text.size() > 20) score_error(words[1].line, "the module name has more than 20 characters");
        score.module_name = words[1].text;
    } else if (key == "channels") {
        check_arguments(words, 2);
        if (reader.channels_fixed) score_error(words[0].line, "channels must be set before the first pattern");
        score.channels = token_integer(words[1], 2, 32);
        if (score.channels % 2 != 0) score_error(words[1].line, "the channel count must be even");
    } else if (key == "speed") {
        check_arguments(words, 2);
        score.speed = token_integer(words[1], 1, 31);
    } else if (key == "bpm") {
        check_arguments(words, 2);
        score.bpm = token_integer(words[1], 32, 255);
    } else if (key == "order") {
        if (words.size() < 2) score_error(words[0].line, "order lists pattern names");
        reader.order_tokens.insert(reader.order_tokens.end(), words.begin() + 1, words.end());
    } else {
        score_error(words[0].line, "unknown setting '" + key + "'");
    }
}

static void begin_block(score_reader& reader, const std::vector<source_token>& words) {
    const std::string& key = words[0].text;
    // The block counts as open before its line is checked, so after a fault the lines up to `end`
    // are still taken as its own and not as settings.
    reader.block = key;
    reader.block_line = words[0].line;
    reader.block_refused = true;  // until the opening line has been read without a fault
    if (key == "instrument") {
        begin_instrument(reader.score, words);
    } else if (key == "phrase") {
        check_arguments(words, 2);
        if (!is_name(words[1].text)) score_error(words[1].line, "a phrase needs a lower-case name");
        for (const phrase_def& phrase : reader.phrases) {
            if (phrase.name == words[1].text)
                score_error(words[1].line, "a phrase '" + words[1].text + "' exists already");
        }
        // Starts without tokens; read_line appends them to the last phrase until `end`.
        reader.phrases.push_back({words[1].text, {}, words[0].line});
    } else {
        begin_pattern(reader, words);
    }
    reader.block_refused = false;
}

// Sends a line on according to the open block: with none open it opens one or is a setting,
// otherwise it belongs to that block until `end`. The caller must pass at least one word.
static void read_line(score_reader& reader, const std::vector<source_token>& words) {
    const std::string& key = words[0].text;
    if (reader.block.empty()) {
        if (key == "instrument" || key == "phrase" || key == "pattern") begin_block(reader, words);
        else if (key == "end") score_error(words[0].line, "'end' closes nothing");
        else read_setting(reader, words);
        return;
    }
    if (key == "end") {
        // Copied because the next line clears the original. Clearing comes before the checks, so a
        // fault while closing still leaves the block closed and the next line is read afresh.
        const std::string block = reader.block;
        reader.block.clear();
        // A refused pattern was never added, so closing it would work on the last pattern before
        // it.
        if (reader.block_refused) return;
        check_arguments(words, 1);
        if (block == "pattern") end_pattern(reader);
        if (block == "instrument") end_instrument(reader.score.instruments.back());
    } else if (reader.block_refused) {
        // the lines of a block whose opening was refused have nothing to belong to
    } else if (reader.block == "instrument") {
        read_instrument_line(reader.score.instruments.back(), words);
    } else if (reader.block == "phrase") {
        std::vector<source_token>& tokens = reader.phrases.back().tokens;
        // A phrase line has no channel head, so its first word is a row token too.
        const std::vector<source_token> row_words = split_brackets(words);
        tokens.insert(tokens.end(), row_words.begin(), row_words.end());
    } else {
        add_track_line(reader, words);
    }
}

// Turns the gathered names into pattern indices. A name may occur many times, and an unknown one
// is reported and passed over so that the rest are still checked.
static void finish_order(score_reader& reader) {
    score_data& score = reader.score;
    std::vector<bool> played(score.patterns.size(), false);
    for (const source_token& token : reader.order_tokens) {
        const int32_t index = pattern_index(reader, token.text);
        if (index < 0) {
            report_score_fault(token.line, "the order names '" + token.text + "', which is no pattern");
            continue;
        }
        score.order.push_back(index);
        played[static_cast<size_t>(index)] = true;
    }
    if (reader.order_tokens.empty()) report_score_fault(1, "the score has no order line");
    // More than 256 entries can only come from tokens, so back() has one to give its line.
    if (score.order.size() > 256)
        report_score_fault(reader.order_tokens.back().line, "the order has more than 256 entries");
    for (size_t i = 0; i < played.size(); ++i) {
        if (!played[i])
            report_score_fault(score.patterns[i].line, "pattern '" + score.patterns[i].name + "' is never played");
    }
}

score_data read_score(const std::string& path) {
    // Set before anything else, as every fault message takes the file name from here.
    score_path = path;
    score_reader reader;
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        report_score_fault(1, "cannot read the score");
        return reader.score;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        // Each line is guarded by itself, so a fault costs the rest of that line while the reader
        // keeps its open block for the next.
        read_or_skip([&] {
            const std::vector<source_token> words = split_line(lines[i], line);
            if (!words.empty()) read_line(reader, words);
        });
    }
    // Reaching the end of the file with a block open means its closing step never ran, so the
    // tracks of such a pattern were never expanded.
    if (!reader.block.empty()) report_score_fault(reader.block_line, "this " + reader.block + " has no 'end'");
    if (reader.score.module_name.empty()) report_score_fault(1, "the score names no module (module \"NAME\")");
    if (reader.score.instruments.empty()) report_score_fault(1, "the score has no instrument");
    // Index 256 is the 257th pattern, the first one over the limit, so the message points at its
    // line.
    if (reader.score.patterns.size() > 256)
        report_score_fault(reader.score.patterns[256].line, "more than 256 patterns");
    if (reader.score.instruments.size() > 128)
        report_score_fault(reader.score.instruments[128].line, "more than 128 instruments");
    // A refused line leaves a pattern or the order short, so what is played is judged only once
    // every line has been read without a fault; else it would name what the lines meant to play.
    if (fault_count() != 0) return reader.score;
    // Needs every pattern and order line, so it can run only after the whole file has been read.
    finish_order(reader);
    check_instruments_used(reader.score);
    return reader.score;
}
