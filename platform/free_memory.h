// SPDX-License-Identifier: GPL-2.0-or-later
// Giving memory back to the system once a kit has let go of something large.
#pragma once

// The heap keeps freed pages for its next allocations; after a one-time release (the intro
// tune's engine, a GL driver tried and left) they are handed back, so the resident memory
// is what the program still uses.
void give_back_free_memory();
