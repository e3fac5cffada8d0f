// SPDX-License-Identifier: GPL-2.0-or-later
// The issue file: the issue's number, the month it covers, its title and release date, read
// and checked once for every tool that names the issue.
#pragma once
#include <cstdint>
#include <string>

struct issue_identity {
    int32_t number = 0;
    int32_t year = 0, month = 0;  // of the month the charts cover
    std::string title;            // "THE VELLORIX 25"
    int32_t released_year = 0, released_month = 0, released_day = 0;
};

// Reads and checks the file; faults are reported, and the identity is usable when none were.
issue_identity read_issue_file(const std::string& path);
std::string month_name(int32_t month);  // "September" for 9
