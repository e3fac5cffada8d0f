// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point: the options, then the whole run.
#include "program/lifecycle.h"
#include "program/options.h"

int main(int argc, char** argv) {
    const int32_t status = read_options(argc, argv);
    return status >= 0 ? status : run_magazine();
}
