// SPDX-License-Identifier: GPL-2.0-or-later
// compile_intro_texts: compiles the intro's texts into the program: the five lines and the
// scroll pieces of the normal and the alternate set, checked so that every character has a
// glyph and every line fits.
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/issue/issue_file.h"

// Reads the marked-up texts and the issue file, and writes a header and a source file with two
// sets of string arrays. main loads the lines and fills issue_marks; read_texts then passes each
// entry through split_entry to read_line_entry or read_scroll_entry, which fill the text_set of
// the current heading. check_complete looks for gaps once everything is read. Faults in the texts
// are reported while reading goes on, so one run can show several, and output is written only
// while fault_count() is zero. texts_path and issue_marks are shared by the whole file and must be
// set before read_texts runs.
static const tool_description tool = {
    "compile_intro_texts", "TEXTS.txt ISSUE_FILE OUTPUT_DIR",
    "Checks the intro's texts (a [normal] and an [alternate] set, each with 'line N: TEXT' for\n"
    "lines 1..5 and 'scroll SPACES: TEXT' pieces) and writes OUTPUT_DIR/intro_texts.h and\n"
    "intro_texts.cpp. Every character needs a glyph of the intro font (codes 32..95); {number}\n"
    "in a text is the issue's number from ISSUE_FILE, {released_day} {released_month}\n"
    "{released_year} its release date (15 OCTOBER 2008).\n"};

// 44 x 16 gives 704 pixels. The fault text in read_line_entry spells out the 44 itself, so both
// must change together.
constexpr int32_t widest_line = 44;  // 44 glyphs of 16 pixels keep a centred line well inside the frame

// One set as the source gives it: lines 1..5 and the scroll pieces with their trailing spaces.
struct text_set {
    std::string name;
    // Indexed by the line number itself, 1..5; entry 0 stays empty and is never filled.
    std::string lines[6];
    // Source line where each text was given. Source lines count from 1, so 0 means not given yet;
    // the duplicate check and check_complete both rely on that.
    int32_t line_given_at[6] = {0, 0, 0, 0, 0, 0};
    std::vector<std::string> pieces;
    int32_t declared_at = 0;
};

static std::string texts_path;
// What the marks stand for, from the issue file: {number}, and the release date as the
// scroll text gives it, {released_day} {released_month} {released_year} ("15 OCTOBER 2008").
static std::vector<std::pair<std::string, std::string>> issue_marks;

// Replaces each mark wherever it occurs: with issue number 7, "ISSUE {number}" becomes "ISSUE 7".
// A misspelt mark stays in the text, and check_characters then rejects its braces, which lie above
// code 95.
static std::string with_issue_marks(std::string text) {
    for (const auto& [mark, value] : issue_marks) {
        // The search resumes behind the inserted value, so a value that held its own mark could
        // not loop for ever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

static std::string capitals(std::string text) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Every character needs a glyph of the intro font, codes 32..95.
static void check_characters(const std::string& text, int32_t line, const std::string& what) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Through unsigned char a byte above 127 is reported as 128..255 instead of as a negative
        // number.
        const int32_t code = static_cast<unsigned char>(text[i]);
        if (code < 32 || code > 95) {
            // Only printable characters are shown beside their code: 'a' gives "character 97 'a'",
            // while a tab gives just "character 9".
            const std::string shown = code > 32 && code < 127 ? " '" + std::string(1, text[i]) + "'" : "";
            // The column counts from the start of the text after the colon, with the marks already
            // replaced, not from the start of the source line.
            report_fault(texts_path, line,
                         what + ": character " + std::to_string(code) + shown + " at column " + std::to_string(i + 1) +
                             " is outside 32..95 (capitals, digits, punctuation)");
        }
    }
}

// other_form means the line belongs to another keyword and the caller may try the next one;
// faulty_entry means the fault is already reported and the entry is to be dropped.
enum entry_form { other_form, good_entry, faulty_entry };

// "KEYWORD NUMBER: TEXT", split into its number and its text; faults are reported here.
static entry_form split_entry(const std::string& text, int32_t line, const char* keyword, int32_t& number,
                              std::string& body) {
    // For "scroll 12: HELLO" the prefix has 7 characters and the colon is at 9, so the digits are
    // "12" and the body is "HELLO". Only the first colon splits, so the text may hold more of
    // them.
    const std::string prefix = std::string(keyword) + " ";
    const size_t colon = text.find(':');
    // The prefix holds no colon, so once it matches, the colon lies behind it and the length
    // computed for the digits cannot go below zero.
    if (text.rfind(prefix, 0) != 0 || colon == std::string::npos) return other_form;
    char* end = nullptr;
    const std::string digits = text.substr(prefix.size(), colon - prefix.size());
    number = static_cast<int32_t>(std::strtol(digits.c_str(), &end, 10));
    // strtol leaves end at the terminator for an empty string too, so that case needs its own
    // test. A sign is accepted here; the callers check the range.
    if (digits.empty() || *end != '\0') {
        report_fault(texts_path, line, "'" + digits + "' is not a number");
        return faulty_entry;
    }
    body = text.substr(colon + 1);
    // This fault does not drop the entry: it is still returned as good, so its length and
    // characters are checked in the same run.
    if (!body.empty() && body[0] != ' ') report_fault(texts_path, line, "a space must follow the colon");
    body = body.empty() ? body : body.substr(1);
    if (!body.empty() && body.back() == ' ') {
        report_fault(texts_path, line, "the text ends in a space; give trailing spaces as the count after 'scroll'");
    }
    return good_entry;
}

static void read_line_entry(text_set& set, int32_t number, const std::string& given, int32_t line) {
    // The marks are replaced before the length is measured, so the limit of 44 holds for the text
    // as it will be shown.
    const std::string body = with_issue_marks(given);
    if (number < 1 || number > 5) {
        report_fault(texts_path, line, "line " + std::to_string(number) + " does not exist; the intro has lines 1..5");
        // The number is about to index arrays of six entries, so a wrong one must not get past
        // this point.
        return;
    }
    const std::string what = set.name + " line " + std::to_string(number);
    if (set.line_given_at[number] != 0) {
        report_fault(texts_path, line,
                     what + " was already given at line " + std::to_string(set.line_given_at[number]));
    }
    if (static_cast<int32_t>(body.size()) > widest_line) {
        report_fault(texts_path, line, what + " has " + std::to_string(body.size()) + " characters, at most 44 fit");
    }
    check_characters(body, line, what);
    set.lines[number] = body;
    set.line_given_at[number] = line;
}

static void read_scroll_entry(text_set& set, int32_t spaces, const std::string& given, int32_t line) {
    const std::string body = with_issue_marks(given);
    const std::string what = set.name + " scroll piece " + std::to_string(set.pieces.size() + 1);
    if (spaces < 0 || spaces > 200)
        report_fault(texts_path, line, what + ": " + std::to_string(spaces) + " spaces is outside 0..200");
    check_characters(body, line, what);
    // A negative count becomes 0 because, cast to size_t, it would ask for an enormous string.
    set.pieces.push_back(body + std::string(static_cast<size_t>(spaces < 0 ? 0 : spaces), ' '));
}

// An entry belongs to the heading most recently read. Empty lines and lines starting with '#' are
// skipped but still counted, so reported line numbers match the source.
static void read_texts(const std::vector<std::string>& lines, text_set& normal, text_set& alternate) {
    text_set* current = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const int32_t line = static_cast<int32_t>(i) + 1;
        int32_t number = 0;
        std::string body;
        if (text.empty() || text[0] == '#') continue;
        if (text == "[normal]" || text == "[alternate]") {
            current = text == "[normal]" ? &normal : &alternate;
            // A repeated heading is a fault, yet reading goes on into the same set so that the
            // entries below it are checked too.
            if (current->declared_at != 0) {
                report_fault(texts_path, line,
                             text + " was already begun at line " + std::to_string(current->declared_at));
            }
            current->declared_at = line;
        } else if (current == nullptr) {
            report_fault(texts_path, line, "expected [normal] or [alternate] before the texts");
        } else if (const entry_form form = split_entry(text, line, "line", number, body); form != other_form) {
            // A faulty entry ends here in silence, since split_entry has already reported it.
            if (form == good_entry) read_line_entry(*current, number, body, line);
        } else if (const entry_form piece = split_entry(text, line, "scroll", number, body); piece != other_form) {
            if (piece == good_entry) read_scroll_entry(*current, number, body, line);
        } else {
            report_fault(texts_path, line, "expected 'line N: TEXT' or 'scroll SPACES: TEXT', found '" + text + "'");
        }
    }
}

static void check_complete(const text_set& set, int32_t last_line) {
    if (set.declared_at == 0) {
        report_fault(texts_path, last_line, "the [" + set.name + "] texts are missing");
        // Without this return a missing set would also bring five faults for its lines and one for
        // its scroll text.
        return;
    }
    for (int32_t i = 1; i <= 5; ++i) {
        if (set.line_given_at[i] == 0)
            report_fault(texts_path, set.declared_at, set.name + " line " + std::to_string(i) + " is missing");
    }
    if (set.pieces.empty()) report_fault(texts_path, set.declared_at, "the " + set.name + " scroll text is missing");
}

// Escaping the quote and the backslash is enough, because check_characters has let only codes
// 32..95 through, which leaves no line breaks or other control characters.
static std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

static void emit_set(const text_set& set, std::string& header, std::string& source) {
    // check_complete has made sure that this is at least 1; C++ has no arrays of size zero.
    const std::string count = std::to_string(set.pieces.size());
    header += "extern const char* const " + set.name + "_intro_lines[6];  // lines 1..5; entry 0 is empty\n";
    header +=
        "extern const char* const " + set.name + "_scroll_pieces[" + count + "];  // each with its trailing spaces\n";
    source += "const char* const " + set.name + "_intro_lines[6] = {\"\"";
    for (int32_t i = 1; i <= 5; ++i) source += ",\n    " + quoted(set.lines[i]);
    source += "};\n\nconst char* const " + set.name + "_scroll_pieces[" + count + "] = {";
    for (size_t i = 0; i < set.pieces.size(); ++i)
        source += std::string(i == 0 ? "\n    " : ",\n    ") + quoted(set.pieces[i]);
    source += "};\n\n";
}

static bool write_outputs(const std::string& dir, const text_set& normal, const text_set& alternate) {
    const std::string banner =
        "// Generated from " + texts_path + " by compile_intro_texts; edit the texts, not this file.\n";
    std::string header = banner + "#pragma once\n\n";
    // The generated source must include its header: const arrays at namespace scope are private to
    // their file unless an extern declaration comes first.
    std::string source = banner + "#include \"assets/intro_texts.h\"\n\n";
    emit_set(normal, header, source);
    emit_set(alternate, header, source);
    return write_file(dir + "/intro_texts.h", header) && write_file(dir + "/intro_texts.cpp", source);
}

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    int status = 0;
    // When this returns true the run is over and status is the exit code; argv is not used before
    // that.
    if (call_answered(tool, argc, argv, 3, 3, status)) return status;
    texts_path = argv[1];
    if (!read_lines(texts_path, lines)) {
        report_fault(texts_path, 1, "cannot read the file");
        return finish_run();
    }
    const issue_identity issue = read_issue_file(argv[2]);
    // The month goes through capitals because lower-case letters lie above code 95 and would fail
    // check_characters.
    issue_marks = {{"{number}", std::to_string(issue.number)},
                   {"{released_day}", std::to_string(issue.released_day)},
                   {"{released_month}", capitals(month_name(issue.released_month))},
                   {"{released_year}", std::to_string(issue.released_year)}};
    // Stops before the texts are read, so that marks built from a faulty issue file never reach
    // them.
    if (fault_count() != 0) return finish_run();
    text_set normal;
    text_set alternate;
    normal.name = "normal";
    alternate.name = "alternate";
    read_texts(lines, normal, alternate);
    check_complete(normal, static_cast<int32_t>(lines.size()));
    check_complete(alternate, static_cast<int32_t>(lines.size()));
    if (fault_count() == 0 && !write_outputs(argv[3], normal, alternate)) {
        report_fault(texts_path, 1, "cannot write the compiled texts to " + shown_path(argv[3]));
    }
    return finish_run();
}
