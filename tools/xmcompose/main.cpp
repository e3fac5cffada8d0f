// xmcompose: turns a text score into a FastTracker 2 module.
// Usage: xmcompose SCORE OUTPUT.xm [--wav DIR]   (--wav also writes each instrument's samples)
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "parse.h"
#include "sample_wav.h"
#include "synth.h"
#include "xm_writer.h"

// Reads the score, renders the samples of each instrument in score order, then encodes score and
// samples together as one module in memory before the output is opened. The exit status is 2 for
// bad usage and 1 when a file cannot be written.
int main(int argc, char** argv) {
    const bool wavs = argc == 5 && std::string(argv[3]) == "--wav";
    if (argc != 3 && !wavs) {
        std::fprintf(stderr, "usage: xmcompose SCORE OUTPUT.xm [--wav DIR]\n");
        return 2;
    }
    const score_data score = read_score(argv[1]);
    std::vector<std::vector<rendered_sample>> samples;
    for (const instrument_recipe& recipe : score.instruments) {
        samples.push_back(render_instrument(recipe));
        // WAVs go out as soon as their instrument is rendered, so a failure here ends the run
        // before the module exists and leaves earlier WAVs in place.
        if (wavs && !write_sample_wavs(argv[4], recipe, samples.back())) {
            std::fprintf(stderr, "%s:%d: cannot write its samples into %s\n", argv[1], static_cast<int>(recipe.line), argv[4]);
            return 1;
        }
    }
    const std::vector<uint8_t> module = write_module(score, samples);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(module.data()), static_cast<std::streamsize>(module.size()));
    if (!out) {
        std::fprintf(stderr, "%s:1: cannot write %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
