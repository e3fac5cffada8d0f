// SPDX-License-Identifier: GPL-2.0-or-later
// Reading groups.txt: members and home board per group.
#include "tools/desk/groups_file.h"

#include <algorithm>
#include <map>

#include "tools/common/diagnostics.h"
#include "tools/desk/standings_file.h"

// Reads groups.txt into one group_facts per accepted line and looks the facts up for the pages.
// read_group_facts passes each entry to read_facts, which splits it into three columns and takes
// the labels off with labelled. A fault goes through refuse_line, which abandons that line, and
// read_or_skip carries on with the next one. The other two functions work on the finished list.
static const char* const facts_form = "write a group's facts as `GROUP | members: NAME, NAME, ... | board: BOARD NAME`";

// The value after `prefix` in a column, or refuses the line.
static std::string labelled(const std::string& path, int32_t line, const std::string& column,
                            const std::string& prefix) {
    // The label has to stand at the very start of the column; rfind with position 0 tests just
    // that place.
    if (column.rfind(prefix, 0) != 0) refuse_line(path, line, facts_form + std::string("; no `") + prefix + "` here");
    const std::string value = without_blanks(column.substr(prefix.size()));
    if (value.empty()) refuse_line(path, line, "nothing after `" + prefix + "`");
    return value;
}

static group_facts read_facts(const std::string& path, const desk_entry& entry, const std::vector<std::string>& known) {
    const std::vector<std::string> columns = split_columns(entry.text);
    if (columns.size() != 3) refuse_line(path, entry.line, facts_form);
    group_facts facts;
    facts.line = entry.line;
    facts.name = columns[0];
    if (std::find(known.begin(), known.end(), facts.name) == known.end())
        refuse_line(path, entry.line, unknown_group_text(facts.name, known));
    for (const std::string& name : split_columns(labelled(path, entry.line, columns[1], "members:"), ',')) {
        // `Crumpet,,Fenwick` or a comma at the end gives an empty name, which members_text would
        // print as a stray separator.
        if (name.empty()) refuse_line(path, entry.line, "an empty name among the members; separate names by one comma");
        facts.members.push_back(name);
    }
    facts.board = labelled(path, entry.line, columns[2], "board:");
    return facts;
}

std::vector<group_facts> read_group_facts(desk_file& file, const std::vector<std::string>& known_groups) {
    std::vector<group_facts> groups;
    std::map<std::string, int32_t> seen;
    for (const desk_entry& entry : desk_entries(file)) {
        read_or_skip([&] {
            group_facts facts = read_facts(file.path, entry, known_groups);
            // A line counts as seen once it has been read whole, so a refused line does not block
            // a later, correct one for the same group.
            if (seen.count(facts.name) != 0)
                refuse_line(file.path, entry.line,
                            quoted(facts.name) + " has a line already, line " + std::to_string(seen[facts.name]));
            seen[facts.name] = entry.line;
            groups.push_back(facts);
        });
    }
    return groups;
}

const group_facts* find_facts(const std::vector<group_facts>& groups, const std::string& name) {
    // The result points into `groups` and holds as long as that vector is not changed; null means
    // the group has no line.
    for (const group_facts& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

std::string members_text(const group_facts& facts) {
    std::string text;
    // The text is empty just before the first name, since empty names were refused, so the comma
    // goes between names alone.
    for (const std::string& name : facts.members) text += (text.empty() ? "" : ", ") + name;
    return text;
}
