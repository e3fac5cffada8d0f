// SPDX-License-Identifier: GPL-2.0-or-later
// compose_module: turns a text score into a FastTracker 2 module, synthesising every instrument.
#include <cmath>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"
#include "tools/common/files.h"
#include "tools/common/tool_call.h"
#include "tools/module/parse.h"
#include "tools/module/sample_wav.h"
#include "tools/module/synth.h"
#include "tools/module/xm_writer.h"

// Composes a module in steps that each need the one before to be free of faults: read the score,
// weigh the rendering work, render the instruments, write the file. The work is estimated before
// any rendering, so an oversized score is refused at once. Each instrument is rendered once, and
// the same samples serve the WAV files and the module.
static const tool_description tool = {
    "compose_module", "SCORE OUTPUT.xm [--wav DIR]",
    "Reads a score (module settings, instrument recipes, phrases, patterns and the order; see\n"
    "docs/music.md), synthesises every instrument and writes a FastTracker 2 module (format\n"
    "1.04). With --wav DIR each instrument's samples are also written as WAV files into DIR, to\n"
    "audition them. Every fault is printed as score:line: message and no module is written.\n"};

int main(int argc, char** argv) {
    int status = 0;
    if (call_answered(tool, argc, argv, 2, 4, status)) return status;
    // The count check lets two to four arguments through, so three arguments, or four without
    // --wav in third place, are refused here.
    const bool wavs = argc == 5 && std::string(argv[3]) == "--wav";
    if (argc != 3 && !wavs) return wrong_call(tool);
    const score_data score = read_score(argv[1]);
    if (fault_count() != 0) return finish_run();
    double steps = 0.0;
    const instrument_recipe* costliest = nullptr;
    for (const instrument_recipe& recipe : score.instruments) {
        steps += render_steps(recipe);
        // On a tie the earlier instrument stays. costliest is null only when there are no
        // instruments, and then steps is 0 and the budget message that reads it is not reached.
        if (costliest == nullptr || render_steps(recipe) > render_steps(*costliest)) costliest = &recipe;
    }
    if (steps > render_budget) {
        report_fault(argv[1], costliest->line,
                     "the instruments take " + std::to_string(std::lrint(steps / 1e6)) +
                         " million oscillator steps to render, more than the " +
                         std::to_string(std::lrint(render_budget / 1e6)) + " million a score may; '" + costliest->name +
                         "' takes the most: shorten it, or give it fewer voices, chord notes or zones");
        return finish_run();
    }
    std::vector<std::vector<rendered_sample>> samples(score.instruments.size());
    // samples[i] belongs to score.instruments[i], and write_module gets both lists. A fault does
    // not end the loop, so later instruments are still rendered and can report their own, but no
    // more WAV files are written.
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        const instrument_recipe& recipe = score.instruments[i];
        read_or_skip([&] { samples[i] = render_instrument(recipe); });
        if (fault_count() == 0 && wavs && !write_sample_wavs(argv[4], recipe, samples[i]))
            report_fault(argv[1], recipe.line, "cannot write its samples into " + shown_path(argv[4]));
    }
    if (fault_count() == 0 && !write_file(argv[2], write_module(score, samples)))
        report_fault(argv[1], 1, "cannot write " + shown_path(argv[2]));
    return finish_run();
}
