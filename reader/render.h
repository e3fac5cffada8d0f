// Drawing the loaded page: text lines in their colours, rules and bars from heading tags.
#pragma once
#include <cstdint>

void render_page(int32_t first_line);
