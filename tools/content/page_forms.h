// SPDX-License-Identifier: GPL-2.0-or-later
// The forms of the house's pages that every issue keeps: the chart pages and their overviews
// (sections 2, 3, 6, 7, 9 and 10) open alike.
#pragma once
#include <cstdint>

#include "tools/content/section_files.h"

// Reports where section `number`'s compiled lines leave its page's form, at the source line.
void check_page_form(int32_t number, const section_source& section);
