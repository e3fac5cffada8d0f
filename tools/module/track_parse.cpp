// SPDX-License-Identifier: GPL-2.0-or-later
// Turns the row words of a track (notes, hits, rests, groups, phrases) into module cells.
#include <cctype>
#include <string>
#include <vector>

#include "tools/module/parse.h"
#include "tools/module/score_words.h"

// What a track carries from one word to the next while it is expanded.
struct track_state {
    int32_t instrument = 0;  // 1-based, 0 before the first @name
    int32_t volume = -1;     // volume for notes without their own, from @name:vNN; -1 = the sample's
    int32_t depth = 0;       // phrase and group nesting, to stop runaway recursion
    int32_t rows = 0;        // the pattern's, to name the word that runs past its end
    std::string overflow;    // what that word is, for the message; empty while the track fits
    int32_t overflow_line = 0;
};

// Names the track's word that ran past the pattern's last row: the staff look there first,
// and a phrase that grew is the usual reason.
static void note_overflow(const source_token& token, size_t from, size_t to, track_state& state) {
    // Only the first word to pass the end is kept, since later ones merely follow from it. Depth 1
    // is the track's own list, so an overrun inside a phrase or group is reported against the
    // track word that holds it. With 64 rows, a phrase adding 8 cells after 60 has from 60 and to
    // 68, and is named as rows 60 to 67.
    if (!state.overflow.empty() || state.depth != 1 || to <= static_cast<size_t>(state.rows)) return;
    const std::string span = "rows " + std::to_string(from) + " to " + std::to_string(to - 1);
    // Without a + or - the search gives npos, and the huge count that results makes substr take
    // the rest of the word.
    if (token.text[0] == '*')
        state.overflow = "phrase '" + token.text.substr(1, token.text.find_first_of("+-") - 1) + "' plays at " + span;
    else if (token.text == "(") state.overflow = "the repeat here plays at " + span;
    else state.overflow = "'" + token.text + "' plays at " + (to - from == 1 ? "row " + std::to_string(from) : span);
    state.overflow += ", past the pattern's last row " + std::to_string(state.rows - 1);
    state.overflow_line = token.line;
}

// Returns a 1-based index so that 0 can mean "no such name" here and "no instrument" in a cell.
// Callers must test for 0, and subtract 1 before indexing score.instruments.
static int32_t instrument_index(const score_data& score, const std::string& name) {
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        if (score.instruments[i].name == name) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

// Lower-case digits give -1, so an effect such as A0f is refused by apply_attribute.
static int32_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The module's effect code for a letter, or -1 for letters the format has no effect for.
static int32_t effect_code(char letter) {
    if (letter >= '0' && letter <= '9') return letter - '0';
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
    // The two lists pair up by position, so a letter added to one needs its code at the same place
    // in the other. The codes carry on counting through the alphabet from F = 15: G is 0x10 and X
    // is 33, or 0x21.
    const std::string letters = "GHKLPRTX";
    const int32_t codes[] = {0x10, 0x11, 0x14, 0x15, 0x19, 0x1B, 0x1D, 0x21};
    const size_t at = letters.find(letter);
    return at == std::string::npos ? -1 : codes[at];
}

// Effects that players disagree about are refused rather than written.
static void check_effect(const source_token& token, int32_t code, int32_t parameter) {
    // The two hex digits are judged apart: 0x4F gives high 4 and low 15. For a volume slide A40
    // and A04 pass, while A44 is refused.
    const int32_t high = parameter >> 4;
    const int32_t low = parameter & 15;
    if (code == 0x0F && parameter == 0)
        score_error(token.line, "F00 stops some players and freezes others; set a speed 01..1F or a BPM 20..FF");
    if ((code == 0x0A || code == 0x05 || code == 0x06) && high != 0 && low != 0)
        score_error(token.line, "a volume slide takes one nibble only (x0 up or 0y down) in '" + token.text + "'");
    if ((code == 0x01 || code == 0x02) && parameter >= 0xE0)
        score_error(token.line,
                    "portamento of E0 or more reads as a fine slide in some players; use E1x/E2x or X1x/X2x");
    if (code == 0x0D && (high > 6 || low > 9))
        score_error(token.line, "pattern break rows are two decimal digits 00..63");
}

// Writes one attribute into the cell, over whatever is there for volume and instrument, but
// refuses a second effect. Volumes start with a lower-case v and instruments with @, neither of
// which is an effect letter, so the three forms can't be confused.
static void apply_attribute(const source_token& token, const std::string& attr, const score_data& score, cell& out) {
    if (attr.size() >= 2 && attr[0] == 'v') {
        for (size_t i = 1; i < attr.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(attr[i])))
                score_error(token.line, "volume '" + attr + "' is not vNN");
        }
        const int32_t volume = std::stoi(attr.substr(1));
        if (volume > 64) score_error(token.line, "volume " + attr.substr(1) + " is above 64");
        // The 0x10 offset keeps volume 0 apart from an empty volume field, which is 0: v0 is
        // stored as 0x10, v24 as 0x28 and v64 as 0x50.
        out.volume = static_cast<uint8_t>(0x10 + volume);
        return;
    }
    if (attr.size() >= 2 && attr[0] == '@') {
        const int32_t index = instrument_index(score, attr.substr(1));
        if (index == 0) score_error(token.line, "no instrument named '" + attr.substr(1) + "'");
        out.instrument = static_cast<uint8_t>(index);
        return;
    }
    // Any length but three leaves all three values at -1, so a lone v or @ that fell through the
    // branches above also ends in the error below.
    const int32_t code = attr.size() == 3 ? effect_code(attr[0]) : -1;
    const int32_t high = attr.size() == 3 ? hex_digit(attr[1]) : -1;
    const int32_t low = attr.size() == 3 ? hex_digit(attr[2]) : -1;
    if (code < 0 || high < 0 || low < 0)
        score_error(token.line,
                    "'" + attr + "' is no volume (vNN), instrument (@name) or effect (letter and two hex digits)");
    // Both fields are tested because effect 0 is a real effect: 037 stores code 0 with parameter
    // 0x37, and the code alone would look like an empty cell.
    if (out.effect != 0 || out.parameter != 0)
        score_error(token.line, "a cell holds one effect only: '" + token.text + "'");
    check_effect(token, code, high * 16 + low);
    out.effect = static_cast<uint8_t>(code);
    out.parameter = static_cast<uint8_t>(high * 16 + low);
}

// Always returns at least one part, so callers may read parts[0] unchecked. Adjacent or trailing
// colons give empty parts rather than being dropped.
static std::vector<std::string> split_colons(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ':') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// One row word: a note, a hit (an instrument's name), === for key-off or - for no note,
// each optionally followed by :vNN, :@name and :effect.
static cell row_cell(const source_token& token, int32_t transpose, const score_data& score, const track_state& state) {
    const std::vector<std::string> parts = split_colons(token.text);
    const std::string& head = parts[0];
    cell out;
    const int32_t note = note_from_text(head);
    if (note > 0) {
        if (state.instrument == 0)
            score_error(token.line, "note " + head + " comes before any @instrument in this track");
        // Transposition is checked after it is added, so a phrase may be valid at one shift and
        // refused at another. Notes run from 1 (C-0) to 96 (B-7): 90 moved by +7 gives 97, which
        // would otherwise be written as a key-off.
        const int32_t played = note + transpose;
        if (played < 1 || played > 96)
            score_error(token.line, "note " + head + " moved by " + std::to_string(transpose) + " leaves C-0 .. B-7");
        out.note = static_cast<uint8_t>(played);
        out.instrument = static_cast<uint8_t>(state.instrument);
        if (state.volume >= 0) out.volume = static_cast<uint8_t>(0x10 + state.volume);
    } else if (head == "===") {
        out.note = 97;
    } else if (head != "-") {
        // A hit plays its instrument at the first zone's note. It ignores the transposition and
        // the volume set by @name:vNN, and leaves the track's current instrument as it was, so the
        // notes after it are unaffected.
        const int32_t index = instrument_index(score, head);
        if (index == 0) score_error(token.line, "'" + head + "' is no note, rest, key-off or instrument");
        out.note = static_cast<uint8_t>(score.instruments[static_cast<size_t>(index) - 1].zones[0]);
        out.instrument = static_cast<uint8_t>(index);
    }
    // Attributes come last so that they override the defaults filled in above: a note's own :vNN
    // or :@name replaces the track's, for that row alone.
    for (size_t i = 1; i < parts.size(); ++i) apply_attribute(token, parts[i], score, out);
    if (head == "-" && parts.size() == 1)
        score_error(token.line, "'-' needs an attribute such as -:A04; a plain rest is '.'");
    return out;
}

// "@name" chooses the instrument of the notes that follow; "@name:v24" also their volume.
static void choose_instrument(const source_token& token, const score_data& score, track_state& state) {
    const std::vector<std::string> parts = split_colons(token.text.substr(1));
    state.instrument = instrument_index(score, parts[0]);
    if (state.instrument == 0) score_error(token.line, "no instrument named '" + parts[0] + "'");
    // Cleared before the early return, so a plain @name drops the volume left by an earlier
    // @name:vNN.
    state.volume = -1;
    if (parts.size() == 1) return;
    cell probe;
    if (parts.size() != 2 || parts[1][0] != 'v')
        score_error(token.line, "write @name or @name:vNN, not '" + token.text + "'");
    // A scratch cell lets the volume go through the same checks as a row's own. It comes back with
    // the 0x10 offset, which is taken off again: v24 gives 0x28, then 24.
    apply_attribute(token, parts[1], score, probe);
    state.volume = probe.volume - 0x10;
}

// "x4" at position `at` of text, or 1 when the text ends there.
static int32_t repeat_count(const source_token& token, size_t at) {
    if (at >= token.text.size()) return 1;
    if (token.text[at] != 'x' || at + 1 >= token.text.size())
        score_error(token.line, "'" + token.text + "' should end in xN");
    // For ")x4" the position is 1, so the text from index 2, "4", is what gets parsed, and it must
    // lie in 1 to 256.
    const source_token count{token.text.substr(at + 1), token.line, false};
    return token_integer(count, 1, 256);
}

// Declared ahead because it and expand_phrase call each other.
static void expand_words(const std::vector<source_token>& tokens, size_t begin, size_t end, int32_t transpose,
                         const score_data& score, const std::vector<phrase_def>& phrases, track_state& state,
                         std::vector<cell>& out);

static void expand_phrase(const source_token& token, int32_t transpose, const score_data& score,
                          const std::vector<phrase_def>& phrases, track_state& state, std::vector<cell>& out) {
    // The name is the longest run of letters, digits and underscores, so in *riffx2 the x2 belongs
    // to the name and is not a repeat.
    size_t at = 1;
    while (at < token.text.size() &&
           (std::isalnum(static_cast<unsigned char>(token.text[at])) || token.text[at] == '_'))
        ++at;
    const std::string name = token.text.substr(1, at - 1);
    int32_t shift = 0;
    if (at < token.text.size() && (token.text[at] == '+' || token.text[at] == '-')) {
        size_t digits = at + 1;
        while (digits < token.text.size() && std::isdigit(static_cast<unsigned char>(token.text[digits]))) ++digits;
        if (digits == at + 1)
            score_error(token.line, "'" + token.text + "': a transposition needs a number of semitones");
        shift = std::stoi(token.text.substr(at + 1, digits - at - 1)) * (token.text[at] == '-' ? -1 : 1);
        at = digits;
    }
    // Whatever is left after the name and shift is an error, as in *riff+5x2, where the scan stops
    // at the x.
    if (at != token.text.size())
        score_error(token.line, "'" + token.text + "': write *name, *name+N or *name-N (repeat with ( ... )xN)");
    for (const phrase_def& phrase : phrases) {
        if (phrase.name != name) continue;
        // Shifts add up through nested phrases: *a+5 inside a phrase played at -2 sounds 3
        // semitones up. The state is shared, not copied, so an @name inside the phrase still holds
        // after it ends.
        expand_words(phrase.tokens, 0, phrase.tokens.size(), transpose + shift, score, phrases, state, out);
        return;
    }
    score_error(token.line, "no phrase named '" + name + "' (phrases must come before their use)");
}

// The index of the ")" that closes the "(" at `open`.
static size_t closing_bracket(const std::vector<source_token>& tokens, size_t open, size_t end) {
    int32_t level = 0;
    for (size_t i = open; i < end; ++i) {
        if (tokens[i].text == "(") ++level;
        // Only the first character is compared, since a closing word may carry its count, as in
        // ")x4".
        if (tokens[i].text[0] == ')' && --level == 0) return i;
    }
    score_error(tokens[open].line, "this ( is never closed");
}

static void expand_words(const std::vector<source_token>& tokens, size_t begin, size_t end, int32_t transpose,
                         const score_data& score, const std::vector<phrase_def>& phrases, track_state& state,
                         std::vector<cell>& out) {
    // Each phrase or group adds a level for as long as it is being expanded, and the decrement at
    // the end must match this. The limit is what stops a phrase that uses itself.
    if (++state.depth > 32)
        score_error(tokens[begin].line, "phrases nest more than 32 deep (does a phrase use itself?)");
    for (size_t i = begin; i < end; ++i) {
        const source_token& token = tokens[i];
        const size_t from = out.size();
        if (token.text == "(") {
            const size_t close = closing_bracket(tokens, i, end);
            // The body is expanded afresh on each pass with the same state, so an @name late in
            // the body also governs the start of the next pass.
            const int32_t times = repeat_count(tokens[close], 1);
            for (int32_t k = 0; k < times; ++k)
                expand_words(tokens, i + 1, close, transpose, score, phrases, state, out);
            // Skips the body just expanded; the loop then steps past the closing word. The token
            // reference still names the "(", which is how note_overflow recognises a repeat.
            i = close;
        } else if (token.text[0] == ')') {
            score_error(token.line, "this ) closes nothing");
        } else if (token.text[0] == '*') {
            expand_phrase(token, transpose, score, phrases, state, out);
        } else if (token.text[0] == '@') {
            choose_instrument(token, score, state);
        } else if (token.text[0] == '.') {
            const int32_t rests =
                token.text.size() == 1 ? 1 : token_integer({token.text.substr(1), token.line, false}, 1, 256);
            out.insert(out.end(), static_cast<size_t>(rests), cell{});
        } else {
            out.push_back(row_cell(token, transpose, score, state));
        }
        note_overflow(token, from, out.size(), state);
    }
    --state.depth;
}

// Splits brackets glued to other words: "(C-4" and "D-4)x2" become "(", "C-4", "D-4" and ")x2".
// Only the first ")" in a word is cut at, and all that follows it stays in one token.
std::vector<source_token> split_brackets(const std::vector<source_token>& words) {
    std::vector<source_token> out;
    for (const source_token& word : words) {
        std::string text = word.text;
        while (text.size() > 1 && text[0] == '(') {
            out.push_back({"(", word.line, false});
            text.erase(0, 1);
        }
        const size_t close = text.find(')');
        // A ")" at the very start needs no cut, and cutting there would put out an empty token,
        // while the parser reads the first character of every token.
        if (close != std::string::npos && close > 0) {
            out.push_back({text.substr(0, close), word.line, false});
            text.erase(0, close);
        }
        out.push_back({text, word.line, false});
    }
    return out;
}

std::vector<cell> expand_track(const std::vector<source_token>& tokens, int32_t rows, const score_data& score,
                               const std::vector<phrase_def>& phrases, int32_t header_line) {
    track_state state;
    state.rows = rows;
    std::vector<cell> out;
    // ">N" first delays the whole track by N rows (an echo of another track); its last N rows fall off.
    int32_t delay = 0;
    size_t first = 0;
    if (!tokens.empty() && tokens[0].text[0] == '>') {
        // The delay stops at rows - 1 so that at least one row of the track remains.
        delay = token_integer({tokens[0].text.substr(1), tokens[0].line, false}, 1, rows - 1);
        first = 1;
    }
    // The words must fill the pattern exactly before any delay is applied, so a delayed track is
    // written at full length and the row numbers in messages count from its undelayed start.
    expand_words(tokens, first, tokens.size(), 0, score, phrases, state, out);
    const std::string count =
        "this track has " + std::to_string(out.size()) + " rows, its pattern " + std::to_string(rows);
    if (!state.overflow.empty()) score_error(state.overflow_line, count + ": " + state.overflow);
    if (static_cast<int32_t>(out.size()) < rows)
        score_error(tokens.empty() ? header_line : tokens.back().line,
                    count + ": " + std::to_string(rows - static_cast<int32_t>(out.size())) + " more to fill it");
    // With 64 rows and >4, four empty cells in front make 68, and the resize cuts the last four.
    out.insert(out.begin(), static_cast<size_t>(delay), cell{});
    out.resize(static_cast<size_t>(rows));
    return out;
}
