// Where a score's faults are reported: the score's name and the line of the fault.
#include "score.h"

#include <cstdio>
#include <cstdlib>

std::string score_path;

void score_error(int32_t line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", score_path.c_str(), static_cast<int>(line), message.c_str());
    std::exit(1);
}
