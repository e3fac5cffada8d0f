// Drawing the loaded page: text lines in their colours, rules and bars from heading tags.
#pragma once
#include <cstdint>
#include <string>

void render_page(int32_t first_line);

// 1..13 for a line that is exactly "<H1>".."<H13>", else 0 (the line is text).
int32_t heading_number(const std::string& line);
// The channels a heading lights, as 0x010000 red, 0x000100 green, 0x000001 blue added
// together; a rule or bar of intensity v is v times this. 0 for the rainbow of "<H6>".
uint32_t heading_channels(int32_t heading);
