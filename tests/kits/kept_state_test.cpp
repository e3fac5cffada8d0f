// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's kept state: files in the XDG state folder, written whole, read only when they
// are small regular files, with the reason when they cannot be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, gone afterwards; HOME and XDG_STATE_HOME point into it.
struct state_home {
    fs::path root;
    // Only root is created here; the home and state folders under it are just named, so a test's
    // first write has to make them. The variables outlive the object, and the next test's own
    // state_home overwrites them.
    state_home() {
        char name[] = "/tmp/kept-state-XXXXXX";
        root = mkdtemp(name);
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    }
    ~state_home() { fs::remove_all(root); }
    fs::path folder() const { return root / "state" / "vellorix"; }
};

// Gives the text and passes the outcome out through result; when the outcome is kept_unreadable,
// the text is the reason instead of the contents.
std::string read_back(const char* name, int32_t& result) {
    std::string text;
    result = kept_state_read(name, text);
    return text;
}

}  // namespace

TEST(KeptState, WrittenWholeIntoAPrivateFolderAndReadBack) {
    state_home home;
    int32_t result = -1;
    read_back("place-9", result);
    EXPECT_EQ(result, kept_nothing) << "nothing kept yet";
    EXPECT_EQ(kept_state_write("place-9", "section 5\n"), "");
    EXPECT_EQ(kept_state_where("place-9"), (home.folder() / "place-9").string());
    EXPECT_EQ(read_back("place-9", result), "section 5\n");
    EXPECT_EQ(result, kept_read);
    EXPECT_EQ(kept_state_write("place-9", "section 6\n"), "");
    EXPECT_EQ(read_back("place-9", result), "section 6\n") << "replaced, not appended";
    // The mask drops the set-id and sticky bits, so this compares the plain mode with 0700.
    EXPECT_EQ(fs::status(home.folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    int32_t files = 0;
    for (const auto& entry : fs::directory_iterator(home.folder())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << "no partial file is left beside it";
}

// The variables change between calls within one process, so this also requires the folder to be
// worked out afresh on each call.
TEST(KeptState, TheFolderComesFromXdgStateHomeOrElseHome) {
    state_home home;
    const struct {
        const char* name;
        const char* xdg;  // nullptr: unset
        fs::path expected;
    } cases[] = {
        {"XDG_STATE_HOME", "", home.root / "state" / "vellorix" / "p"},
        {"unset", nullptr, home.root / "home" / ".local" / "state" / "vellorix" / "p"},
        {"relative, so ignored", "state", home.root / "home" / ".local" / "state" / "vellorix" / "p"},
    };
    for (const auto& c : cases) {
        if (c.xdg == nullptr) {
            unsetenv("XDG_STATE_HOME");
        } else {
            // An empty xdg in the table stands for the absolute path root/state and is never set
            // as an empty value; "state" goes in as it is, a relative path.
            setenv("XDG_STATE_HOME", *c.xdg != '\0' ? c.xdg : (home.root / "state").c_str(), 1);
        }
        EXPECT_EQ(kept_state_write("p", "x"), "") << c.name;
        EXPECT_TRUE(fs::is_regular_file(c.expected)) << c.name;
        // The last two rows share one expected path, where the earlier row's file already lies, so
        // this comparison is what tells them apart.
        EXPECT_EQ(kept_state_where("p"), c.expected.string()) << c.name;
    }
    // With neither variable set, a read reports nothing kept, while a write has to give the
    // reason.
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
    int32_t result = -1;
    read_back("p", result);
    EXPECT_EQ(result, kept_nothing);
    EXPECT_EQ(kept_state_write("p", "x"), "there is no home folder (HOME is not set)");
}

TEST(KeptState, WhatIsNoSmallRegularFileIsRefusedWithItsReason) {
    state_home home;
    fs::create_directories(home.folder());
    const fs::path place = home.folder() / "p";
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer and get the
        // path as an argument.
        void (*make)(const fs::path&);
        std::string reason;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"a FIFO, which would stop the start", [](const fs::path& p) { mkfifo(p.c_str(), 0600); },
         "not a regular file"},
        {"too long", [](const fs::path& p) { std::ofstream(p) << std::string(5000, 'x'); }, "longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        // Every row uses the same path. Without this, mkfifo would fail on the folder left by the
        // first row, and opening the second row's FIFO for writing would block for want of a
        // reader.
        fs::remove_all(place);
        c.make(place);
        int32_t result = -1;
        EXPECT_EQ(read_back("p", result), c.reason) << c.name;
        EXPECT_EQ(result, kept_unreadable) << c.name;
    }
    // A link is followed to what it names.
    fs::remove_all(place);
    // The target lies outside the state folder, so the read has to go through the link to find
    // this text.
    std::ofstream(home.root / "elsewhere") << "section 2\n";
    fs::create_symlink(home.root / "elsewhere", place);
    int32_t result = -1;
    EXPECT_EQ(read_back("p", result), "section 2\n");
}

TEST(KeptState, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
    state_home home;
    // A folder where the file should be: the write cannot replace it.
    fs::create_directories(home.folder() / "p");
    const std::string folder_in_the_way = kept_state_write("p", "section 3\n");
    // rfind from position 0 is a prefix test; the system's own wording after the colon is left
    // open.
    EXPECT_EQ(folder_in_the_way.rfind("cannot write it: ", 0), 0u) << folder_in_the_way;
    EXPECT_TRUE(fs::is_directory(home.folder() / "p"));
    int32_t entries = 0;
    // Counts entries of any kind, since the one that should remain is the folder p and not a
    // regular file.
    for (const auto& entry : fs::directory_iterator(home.folder())) entries += entry.exists();
    EXPECT_EQ(entries, 1) << "the partial file is gone";
    // A file where a folder on the way should be.
    std::ofstream(home.root / "plain") << "x";
    // The state folder would now lie beneath a regular file, so creating it fails with ENOTDIR,
    // whose text ends the expected message.
    setenv("XDG_STATE_HOME", (home.root / "plain").c_str(), 1);
    EXPECT_EQ(kept_state_write("p", "section 3\n"), "cannot make its folder: Not a directory");
}
