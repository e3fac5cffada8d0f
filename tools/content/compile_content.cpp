// SPDX-License-Identifier: GPL-2.0-or-later
// compile_content: compiles the issue file, the catalogue, the chart desk, the section sources and
// the ticker message and writes them as code-page-437 data for the program (content_data.h, .cpp).
#include <string>

#include "tools/common/diagnostics.h"
#include "tools/common/tool_call.h"
#include "tools/content/compiled_issue.h"
#include "tools/content/content_output.h"

static const tool_description tool = {
    "compile_content", "ASSETS_DIR OUTPUT_DIR [BLOCK_LETTERS]",
    "Checks the issue file ASSETS_DIR/issue.txt, the catalogue ASSETS_DIR/contents.txt, the chart\n"
    "desk ASSETS_DIR/desk (when there), the section sources the catalogue names in\n"
    "ASSETS_DIR/sections and the ticker message ASSETS_DIR/ticker.txt, and writes\n"
    "OUTPUT_DIR/content_data.h and content_data.cpp in code page 437. @letters draws with\n"
    "ASSETS_DIR/fonts/block_letters.txt, or BLOCK_LETTERS when the folder has none. Every fault\n"
    "is printed as file:line[:column]: message; any fault means status 1 and no output. Editor\n"
    "leftovers in the section folder are passed over with a note.\n"};

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 3, status)) return status;
    const compiled_issue result = compile_issue(argv[1], argc > 3 ? argv[3] : "");
    if (result.faults.empty() && !write_content_data(argv[2], result)) {
        report_fault(argv[2], 1, 1, "cannot write content_data.h and content_data.cpp here");
    }
    return finish_run();
}
