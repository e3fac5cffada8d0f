// Entry point: the magazine takes no arguments and reads nothing.
#include "program/lifecycle.h"

int main() { return run_magazine(); }
