// SPDX-License-Identifier: GPL-2.0-or-later
// Kept state in a browser page: none. The page has no command line to ask for a kept place.
#include "platform/platform.h"

int32_t kept_state_read(const char*, std::string&) { return kept_nothing; }

std::string kept_state_write(const char*, const std::string&) { return ""; }

std::string kept_state_where(const char*) { return ""; }
