// SPDX-License-Identifier: GPL-2.0-or-later
// The module composer's reader on the input as a score: settings, instruments, phrases,
// patterns and their tracks expanded, then what rendering it would cost.
#include "tests/fuzz/fuzz_input.h"
#include "tools/common/diagnostics.h"
#include "tools/module/parse.h"
#include "tools/module/synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    forget_diagnostics();
    const score_data score = read_score(input_file(data, size, "input.score"));
    if (fault_count() == 0)
        for (const instrument_recipe& recipe : score.instruments) render_steps(recipe);
    return 0;
}
