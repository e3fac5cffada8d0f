// SPDX-License-Identifier: GPL-2.0-or-later
// vellorix-preview: the magazine's reader in a window over an assets folder, compiled while it
// runs and compiled again within a moment of every save, staying on the section and line shown.
// A fault in the sources is printed and named in the status panel; the last good issue stays.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "controls/status_panel.h"
#include "controls/ticker.h"
#include "platform/platform.h"
#include "program/lifecycle.h"
#include "program/options.h"
#include "reader/content.h"
#include "reader/cp437.h"
#include "reader/page.h"
#include "tools/common/diagnostics.h"
#include "tools/common/tool_call.h"
#include "tools/content/compiled_issue.h"
#include "tools/preview/compiled_content.h"

static const tool_description tool = {
    "vellorix-preview", "[ASSETS_DIR]",
    "Shows the reader of the issue in ASSETS_DIR (assets by default) in a window: its issue file,\n"
    "catalogue, sections, chart desk and ticker compiled as they are now, and again whenever one\n"
    "of them is saved, on the same section and line. A fault is printed as file:line: message;\n"
    "the first is shown in the status panel and along the ticker, whole, with how many more there\n"
    "are, the last good version staying on screen. Escape or the cross ends it. The background's\n"
    "labels and the tunes stay those the preview was built with.\n"};

namespace fs = std::filesystem;

constexpr double seconds_between_looks = 0.1;  // by the clock: a slow display must not slow the looks

// Every source file's time and size: a save, a new file or a removed one changes it.
using folder_state = std::map<std::string, std::pair<fs::file_time_type, uintmax_t>>;

static folder_state sources_of(const std::string& assets) {
    folder_state state;
    std::error_code ignored;
    for (const char* entry : {"issue.txt", "contents.txt", "ticker.txt", "fonts/block_letters.txt"}) {
        const fs::path path = fs::path(assets) / entry;
        state[path.string()] = {fs::last_write_time(path, ignored), fs::file_size(path, ignored)};
    }
    for (const char* folder : {"sections", "desk"}) {
        for (const auto& file : fs::directory_iterator(fs::path(assets) / folder, ignored)) {
            state[file.path().string()] = {fs::last_write_time(file.path(), ignored), file.file_size(ignored)};
        }
    }
    return state;
}

// The first fault along the ticker, whole and in red, then how many more the terminal shows.
// Braces become brackets, so nothing in the fault reads as a colour code.
static std::string ticker_notice(const std::string& first, int32_t count) {
    std::string text = first;
    for (char& c : text) c = c == '{' ? '(' : c == '}' ? ')' : c;
    text = "{R}" + text;
    if (count > 1) text += "   {W}and " + std::to_string(count - 1) + " more on the terminal";
    return text;
}

// The sources compiled afresh; true when they had no fault and the reader now shows them.
static bool show_sources(const std::string& assets) {
    forget_diagnostics();
    const compiled_issue compiled = compile_issue(assets, VELLORIX_HOUSE_LETTERS);
    for (const diagnostic& note : compiled.notes) std::fprintf(stderr, "%s\n", diagnostic_text(note).c_str());
    if (!compiled.faults.empty()) {
        for (const diagnostic& fault : compiled.faults) std::fprintf(stderr, "%s\n", diagnostic_text(fault).c_str());
        const std::string first = cp437_from_utf8(diagnostic_text(compiled.faults.front()));
        const int32_t count = static_cast<int32_t>(compiled.faults.size());
        show_panel_notice(first, count);
        build_ticker_notice(ticker_notice(first, count));
        return false;
    }
    std::string refusal;
    if (!show_compiled_content(compiled, refusal)) {
        std::fprintf(stderr, "vellorix-preview: %s\n", refusal.c_str());
        show_panel_notice(refusal);
        return false;
    }
    build_ticker_text();
    // The same section and place as before the save.
    const int32_t line = top_line, offset = scroll_offset;
    load_section(loaded_section);
    return_to(line, offset);
    hold_short_page_at_top();
    show_panel_notice("");
    std::fprintf(stderr, "vellorix-preview: %s compiled\n", shown_path(assets).c_str());
    return true;
}

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 0, 1, status)) return status;
    const std::string assets = argc > 1 ? argv[1] : "assets";
    // A window, no music: the preview is for reading.
    const char* const options[] = {"vellorix-preview", "--windowed", "--mute"};
    read_options(3, options);
    start_up_before_window();
    if (open_window() == 0) return -1;
    start_up_after_window();
    hand_over();
    show_sources(assets);
    folder_state seen = sources_of(assets);
    double next_look = clock_seconds() + seconds_between_looks;
    while (!reader_should_end()) {
        if (clock_seconds() >= next_look) {
            next_look = clock_seconds() + seconds_between_looks;
            const folder_state now = sources_of(assets);
            if (now != seen) {
                seen = now;
                show_sources(assets);
            }
        }
        run_reader_frame();
    }
    return 0;
}
