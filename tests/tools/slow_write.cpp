// SPDX-License-Identifier: GPL-2.0-or-later
// A test hook loaded with LD_PRELOAD: every write to a file (not to the terminal) waits
// SLOW_WRITE_MS milliseconds first, so a test can interrupt a program in the middle of writing.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    using write_call = ssize_t (*)(int, const void*, size_t);
    static const write_call real_write = reinterpret_cast<write_call>(dlsym(RTLD_NEXT, "write"));
    static const char* const delay = std::getenv("SLOW_WRITE_MS");
    if (file > 2 && delay != nullptr) usleep(static_cast<useconds_t>(std::atoi(delay)) * 1000u);
    return real_write(file, bytes, count);
}
