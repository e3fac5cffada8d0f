// SPDX-License-Identifier: GPL-2.0-or-later
// paint_background: paints the reader background picture from its layout file and writes it as
// a 24-bit bitmap.
#include "tools/background/canvas.h"
#include "tools/background/label_font.h"
#include "tools/background/layout.h"
#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/issue/issue_file.h"

static const tool_description tool = {
    "paint_background", "LAYOUT LABEL_FONT ISSUE_FILE CATALOGUE OUTPUT.bmp",
    "Paints the 800 x 600 reader background from LAYOUT (colours, then elements in painter's\n"
    "order; buttons and the program's areas named by their regions in gfx/screen_layout.h) with\n"
    "the captions in LABEL_FONT, \"{number}\" in a caption being the number in ISSUE_FILE and a\n"
    "section button's label its section's menu name in CATALOGUE (contents.txt), and writes it\n"
    "as a 24-bit bitmap. A fault is printed as `file:line: message` and nothing is written.\n"};

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 5, 5, status)) return status;
    // The layout's labels are measured with the font, so a faulty font stops the painter first.
    if (!load_label_font(argv[2])) return finish_run();
    layout_issue_number = read_issue_file(argv[3]).number;
    layout_catalogue_path = argv[4];
    layout_catalogue = read_catalogue(layout_catalogue_path);
    if (fault_count() != 0) return finish_run();
    paint_layout(argv[1]);
    if (fault_count() == 0 && !write_file(argv[5], canvas_bitmap()))
        report_fault(argv[5], 1, "cannot write the bitmap");
    return finish_run();
}
