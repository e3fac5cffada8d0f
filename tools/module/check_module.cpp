// SPDX-License-Identifier: GPL-2.0-or-later
// check_module: plays a composed reader tune through the module player the magazine uses and
// checks that it loads and is heard within its first second.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/xm_probe.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/module/opening.h"

namespace {

// Plays a finished module and writes a stamp only if it loads and its opening is loud enough. The
// score is read just to place the message: opening_line finds the line where the first pattern
// played is written, since that is where a quiet opening is mended. main probes the module first,
// renders it only once it has loaded, and writes the stamp last, so a run that found a fault
// writes none.
const tool_description tool = {
    "check_module", "SCORE MODULE STAMP",
    "Plays MODULE, composed from SCORE, through the magazine's module player and writes STAMP\n"
    "when it loads and its first second is heard (RMS at -26 dBFS or louder); else\n"
    "`SCORE:LINE: message` at the pattern the tune opens with.\n"};

// The line of the pattern the order list plays first, where an opening is changed; else the
// order line, else line 1.
int32_t opening_line(const std::vector<std::string>& lines, std::string& pattern) {
    // The loop ends at the first order line, because order_line then stops being 0.
    int32_t order_line = 0;
    for (size_t i = 0; i < lines.size() && order_line == 0; ++i) {
        if (lines[i].rfind("order ", 0) != 0) continue;
        order_line = static_cast<int32_t>(i) + 1;
        // The name starts after the six characters of "order " and any further spaces. In "order
        // intro verse" start is 6 and the next space is at 11, which gives the five characters
        // "intro". With no later space the length is huge and substr stops at the end of the line.
        const size_t start = lines[i].find_first_not_of(' ', 6);
        if (start != std::string::npos) pattern = lines[i].substr(start, lines[i].find(' ', start) - start);
    }
    for (size_t i = 0; i < lines.size() && !pattern.empty(); ++i) {
        // The name must end the line or be followed by a space, or a search for pattern "a" would
        // stop at "pattern ab".
        if (lines[i] == "pattern " + pattern || lines[i].rfind("pattern " + pattern + " ", 0) == 0)
            return static_cast<int32_t>(i) + 1;
    }
    return order_line != 0 ? order_line : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 3, 3, status)) return status;
    std::vector<uint8_t> module;
    std::vector<std::string> score;
    if (!read_bytes(argv[2], module)) {
        report_fault(argv[2], 1, "cannot read the module");
        return finish_run();
    }
    read_lines(argv[1], score);
    std::string pattern;
    const int32_t line = opening_line(score, pattern);
    const xm_probe_facts facts = probe_xm(module.data(), static_cast<int32_t>(module.size()));
    if (facts.load_result != 0) {
        report_fault(argv[1], 1,
                     "the module composed from it does not load in the player (error " +
                         std::to_string(facts.load_result) + "); compose it again");
        return finish_run();
    }
    const double level = opening_level_dbfs(render_xm(module.data(), static_cast<int32_t>(module.size()), 1));
    if (level < quietest_opening_dbfs) {
        char figures[96];
        // Below -120 dBFS the message says "silent" instead of a figure, as digital silence has no
        // finite level in decibels.
        if (level < -120.0) {
            std::snprintf(figures, sizeof figures, "silent, at least %.0f dBFS RMS wanted", quietest_opening_dbfs);
        } else {
            std::snprintf(figures, sizeof figures, "%.1f dBFS RMS, at least %.0f wanted", level, quietest_opening_dbfs);
        }
        report_fault(argv[1], line,
                     "the tune is hardly heard in its first second (" + std::string(figures) + "): let " +
                         (pattern.empty() ? std::string("its first pattern") : "pattern " + pattern) +
                         " sound at once, with an instrument struck on row 0, louder or with a shorter attack");
    } else if (!write_file(argv[3], std::string("heard\n"))) {
        report_fault(argv[3], 1, "cannot write the stamp");
    }
    return finish_run();
}
