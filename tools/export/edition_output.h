// SPDX-License-Identifier: GPL-2.0-or-later
// Putting an edition in place whole or not at all: each file and the text edition's folder are
// made beside their target under a temporary name (TARGET.partial-PID) and renamed into place
// at the end, so the target holds the previous edition or the new one, never a mix, with the
// mode, owner and group of what it replaces. A run that fails or is interrupted (SIGINT,
// SIGTERM, SIGHUP, SIGPIPE, SIGQUIT) removes its temporaries; those of a killed run are removed
// by the next run. A target that exists and is not what an edition replaces is refused
// untouched; a chain of symbolic links is followed to its end, and what the last one names is
// replaced, the links kept; a chain that loops is refused.
#pragma once
#include <string>
#include <utility>
#include <vector>

// From now on SIGINT, SIGTERM, SIGHUP, SIGPIPE and SIGQUIT remove this run's temporaries and end
// it with 128 + signal; one that was ignored when the run began (under nohup) stays ignored.
void remove_temporaries_on_interrupt();

// Writes contents to path through a temporary file and a rename. "" on success, else what went
// wrong: the system's text for a failed write, "not a regular file" for a target that is a
// folder, device, FIFO or socket.
std::string write_file_atomically(const std::string& path, const std::string& contents);

// The files (name, contents) as the folder dir, replacing a previous edition there; dir is made
// when its parent exists. A folder holding anything but an edition's NN-name.txt files is
// refused untouched. Two runs making the same new folder at once both end with a whole
// edition there (the later one's). "" on success, else what went wrong, naming the entry it
// concerns.
std::string write_folder_atomically(const std::string& dir,
                                    const std::vector<std::pair<std::string, std::string>>& files);
