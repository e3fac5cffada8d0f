// SPDX-License-Identifier: GPL-2.0-or-later
// Trimming the heap where the C library can.
#include "platform/free_memory.h"

#include <cstdlib>  // any C library header says which library it is
#ifdef __GLIBC__
#include <malloc.h>
#endif

void give_back_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
