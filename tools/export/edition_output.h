// SPDX-License-Identifier: GPL-2.0-or-later
// Putting an edition in place whole or not at all: each file and the text edition's folder are
// made beside their target under a temporary name (TARGET.partial-PID) and renamed into place
// at the end, so the target holds the previous edition or the new one, never a mix. A run that
// fails or is interrupted (SIGINT, SIGTERM) removes its temporaries; those of a killed run are
// removed by the next run. A target that exists and is not what an edition replaces is refused
// untouched; a symbolic link is followed, and what it points to is replaced, the link kept.
#pragma once
#include <string>
#include <utility>
#include <vector>

// From now on SIGINT and SIGTERM remove this run's temporaries and end it with 128 + signal.
void remove_temporaries_on_interrupt();

// Writes contents to path through a temporary file and a rename. "" on success, else what went
// wrong: the system's text for a failed write, "not a regular file" for a target that is a
// folder, device, FIFO or socket.
std::string write_file_atomically(const std::string& path, const std::string& contents);

// The files (name, contents) as the folder dir, replacing a previous edition there; dir is made
// when its parent exists. A folder holding anything but an edition's NN-name.txt files is
// refused untouched. "" on success, else what went wrong, naming the entry it concerns.
std::string write_folder_atomically(const std::string& dir,
                                    const std::vector<std::pair<std::string, std::string>>& files);
