// SPDX-License-Identifier: GPL-2.0-or-later
// An assets folder compiled while the program runs, put in the place of the content the program
// was built with: the content store's sections and names and the tune table's texts.
#pragma once
#include <string>

#include "tools/content/compiled_issue.h"

// False, with the reason, when the catalogue's counts are not this build's: those need a build
// of their own. The caller loads the page again.
bool show_compiled_content(const compiled_issue& compiled, std::string& refusal);
