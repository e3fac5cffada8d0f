// Entry point: the magazine takes no arguments and reads nothing.
#include "frame/lifecycle.h"

int main() { return run_magazine(); }
