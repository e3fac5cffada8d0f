// SPDX-License-Identifier: GPL-2.0-or-later
// The background painter's readers on the input: the first byte chooses the layout (painted
// with the house's label font and the fuzz issue's catalogue) or the label font itself.
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tools/background/label_font.h"
#include "tools/background/layout.h"
#include "tools/common/diagnostics.h"
#include "tools/issue/catalogue.h"

static bool house_font_loaded = false;  // false after the input stood in for the font

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    layout_catalogue_path = VELLORIX_SOURCE_DIR "/tests/fuzz/issue/contents.txt";
    layout_catalogue = read_catalogue(layout_catalogue_path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    forget_diagnostics();
    const std::string path = input_file(data + 1, size - 1, "layout.txt");
    if (input_choice(data, size, 2) == 1) {
        load_label_font(path);
        house_font_loaded = false;
        return 0;
    }
    if (!house_font_loaded) {
        load_label_font(VELLORIX_SOURCE_DIR "/assets/background/label_font.txt");
        house_font_loaded = true;
        forget_diagnostics();
    }
    layout_issue_number = 26;
    paint_layout(path);
    return 0;
}
