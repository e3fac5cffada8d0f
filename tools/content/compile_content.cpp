// compile_content: checks the thirteen section sources and the ticker message and writes them
// as code-page-437 data for the program (assets/content_data.h and .cpp).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/content/content_output.h"
#include "tools/content/source_check.h"

static const tool_description tool = {
    "compile_content", "ASSETS_DIR OUTPUT_DIR",
    "Checks the issue file ASSETS_DIR/issue.txt, the section sources NN-name.txt (01..13) in\n"
    "ASSETS_DIR/sections and the ticker message ASSETS_DIR/ticker.txt, and writes\n"
    "OUTPUT_DIR/content_data.h and content_data.cpp in code page 437.\n"
    "Every fault is printed as file:line:column: message; any fault means status 1 and no output.\n"};

namespace fs = std::filesystem;

constexpr int32_t max_sections = 13;
constexpr int32_t max_lines = 5000;  // line 5000 is the last one the program stores
constexpr int32_t max_line_length = 82;

// A file name NN-slug.txt: NN two digits, slug of lower-case letters, digits and dashes.
// Gives the number (-1 when the name has another shape) and the slug.
static int32_t parse_source_name(const std::string& name, std::string& slug) {
    const size_t n = name.size();
    if (n < 8 || name[2] != '-' || name.compare(n - 4, 4, ".txt") != 0) return -1;
    if (name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9') return -1;
    slug = name.substr(3, n - 7);
    for (const char c : slug) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return -1;
    }
    return (name[0] - '0') * 10 + (name[1] - '0');
}

static std::string two_digits(int32_t s) { return std::string(1, char('0' + s / 10)) + char('0' + s % 10); }

// Finds exactly one source per section; hidden files (editor swap files) are passed over.
static void find_section_files(const std::string& dir, std::vector<section_source>& sections) {
    sections.assign(max_sections + 1, section_source{});
    std::error_code failure;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir, failure)) entries.push_back(entry.path());
    if (failure) {
        report_fault(dir, 1, 1, "cannot list the section folder: " + failure.message());
        return;
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries) {
        const std::string name = path.filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::string slug;
        const int32_t s = parse_source_name(name, slug);
        if (s < 0) {
            report_fault(path.string(), 1, 1,
                         "not a section source; name it NN-name.txt (NN 01..13, name in a-z 0-9 -)");
        } else if (s < 1 || s > max_sections) {
            report_fault(path.string(), 1, 1, "section number " + name.substr(0, 2) + " is outside 01..13");
        } else if (!sections[s].file.empty()) {
            report_fault(path.string(), 1, 1,
                         "a second source for section " + two_digits(s) + " besides " +
                             fs::path(sections[s].file).filename().string());
        } else {
            sections[s].file = path.string();
            sections[s].slug = slug;
        }
    }
    for (int32_t s = 1; s <= max_sections; ++s) {
        if (sections[s].file.empty()) {
            report_fault(dir, 1, 1, "no source for section " + two_digits(s) + " (" + two_digits(s) + "-name.txt)");
        }
    }
}

// The file's lines; a file that cannot be read is reported and gives none.
static std::vector<std::string> source_lines(const std::string& file) {
    std::vector<std::string> lines;
    if (!read_lines(file, lines)) report_fault(file, 1, 1, "cannot read the file");
    return lines;
}

// Lines 1..N of one section, N being its "<END>" line; every line is converted and checked.
static void compile_section(section_source& section) {
    const std::vector<std::string> lines = source_lines(section.file);
    const std::string& file = section.file;
    int32_t end_line = 0;
    section.lines.assign(1, "");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        if (line > max_lines) {
            report_fault(file, line, 1, "more than 5000 lines; the program holds lines 1..5000");
            return;
        }
        if (end_line != 0) {
            report_fault(file, line, 1,
                         (lines[i] == "<END>" ? "a second <END>" : std::string("a line after <END>")) +
                             "; the section ended at line " + std::to_string(end_line));
            return;
        }
        std::string text;
        convert_line(file, line, lines[i], text);
        if (text.size() > static_cast<size_t>(max_line_length)) {
            report_fault(file, line, max_line_length + 1,
                         "line of " + std::to_string(text.size()) + " characters; at most 82 fit the page");
        }
        if (text == "<END>") end_line = line;
        section.lines.push_back(text);
    }
    if (end_line == 0) {
        report_fault(file, lines.empty() ? 1 : static_cast<int32_t>(lines.size()), 1,
                     "the section has no closing <END> line");
    }
}

static bool is_colour_letter(char c) {
    return c == 'W' || c == 'R' || c == 'G' || c == 'B' || c == 'D' || c == 'Y' || c == 'P' || c == 'C';
}

// The ticker file holds the message as one line. Its final newline, if any, ends the line and is
// not part of the message; any other line break is a fault.
static std::string compile_ticker(const std::string& file) {
    std::vector<std::string> lines = source_lines(file);
    if (lines.empty() || lines[0].empty()) {
        report_fault(file, 1, 1, "the ticker message is empty");
        return "";
    }
    if (lines.size() > 1) report_fault(file, 2, 1, "the ticker message must be a single line");
    const std::string& message = lines[0];
    int32_t column = 0;
    for (size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<uint8_t>(message[i]);
        if ((c & 0xC0) != 0x80) ++column;  // columns count characters, not UTF-8 bytes
        if (c < 32 || c > 126) {
            if ((c & 0xC0) != 0x80) report_fault(file, 1, column, "ticker character outside printable ASCII");
        } else if (c == '{' && i + 2 < message.size() && message[i + 2] == '}' && !is_colour_letter(message[i + 1])) {
            report_fault(file, 1, column,
                         "unknown colour code {" + message.substr(i + 1, 1) + "}; use W R G B D Y P C");
        }
    }
    return message;
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 2, status)) return status;
    const std::string assets = argv[1];
    const issue_identity issue = read_issue_file(assets + "/issue.txt");
    std::vector<section_source> sections;
    find_section_files(assets + "/sections", sections);
    for (int32_t s = 1; s <= max_sections; ++s) {
        if (!sections[s].file.empty()) compile_section(sections[s]);
    }
    const std::string ticker = compile_ticker(assets + "/ticker.txt");
    if (fault_count() == 0 && !write_content_data(argv[2], issue, sections, ticker)) {
        report_fault(argv[2], 1, 1, "cannot write content_data.h and content_data.cpp here");
    }
    return finish_run();
}
