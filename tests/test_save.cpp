/*
 * Tests the profile store sauvegarde, which keeps each profile as two lines, the name and then its
 * level as a decimal int. A store reads its file once when it is built. newProfile, setLevel and
 * deleteProfile change the records in memory and then rewrite the whole file, while getLevel and
 * existProfile only look up. The expected files show the following. A write leaves no temporary
 * file behind, and takes another temporary name when gameSav.tmp is taken. A damaged file is first
 * copied to the first free .bak name, and a file that could not be read is never replaced.
 * Problems go to notices or to standard error.
 */
#include "save/sauvegarde.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The tests read the same file back as dir.read(storePath), so it lies inside each test's scratch
// folder.
const char* const storePath = "sav/gameSav";

// Name and level pairs in file order, so a comparison also checks order and kept duplicates.
std::vector<std::pair<std::string, int>> recordsOf(const sauvegarde& store) {
    std::vector<std::pair<std::string, int>> out;
    for (const saveRecord& record : store.records)
        out.emplace_back(record.name, record.level);
    return out;
}

// The folder holds the store and nothing else: no temporary file stays behind.
void expectOnlyTheStore(const scratchDir& dir) {
    // Any leftover such as gameSav.tmp or gameSav.bak fails this; the sav folder must exist.
    for (const auto& entry : fs::directory_iterator(dir.path() / "sav"))
        EXPECT_EQ(entry.path().filename(), "gameSav");
}

// Setting or deleting an absent profile writes nothing, so no file appears; only newProfile
// creates it, with level 0.
TEST(Sauvegarde, MissingFileGivesAnEmptyStoreAndCreatesNothing) {
    scratchDir dir;
    fs::create_directory("sav");
    sauvegarde store(storePath);
    EXPECT_TRUE(store.records.empty());
    EXPECT_EQ(store.getLevel("anyone"), -1);
    EXPECT_FALSE(store.existProfile("anyone"));
    store.setLevel("anyone", 3);
    store.deleteProfile("anyone");
    EXPECT_FALSE(fs::exists(storePath));
    EXPECT_TRUE(fs::is_empty("sav"));

    store.newProfile("anyone");
    EXPECT_EQ(dir.read(storePath), "anyone\n0\n");
}

// Names with spaces, an empty name and padded names come back byte for byte, and levels span the
// whole int range, written as -2147483648 and 2147483647.
TEST(Sauvegarde, WritesTwoLinesPerRecordAndReadsThemBackInOrder) {
    scratchDir dir;
    fs::create_directory("sav");
    {
        sauvegarde store(storePath);
        for (const char* name : {"Anna Maria", "", "zed", " padded "})
            store.newProfile(name);
        store.setLevel("Anna Maria", -12);
        store.setLevel("", 7);
        store.setLevel("zed", INT_MIN);
        store.setLevel(" padded ", INT_MAX);
        EXPECT_EQ(dir.read(storePath),
                  "Anna Maria\n-12\n\n7\nzed\n-2147483648\n padded \n2147483647\n");
    }
    sauvegarde reread(storePath);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Anna Maria", -12}, {"", 7}, {"zed", INT_MIN}, {" padded ", INT_MAX}};
    EXPECT_EQ(recordsOf(reread), expected);
    expectOnlyTheStore(dir);
}

// Lookups, setLevel and deleteProfile act on the first matching record only: once the first bob is
// deleted, getLevel finds the second one, at 5.
TEST(Sauvegarde, DuplicateNamesAreKeptAndTheFirstOneCounts) {
    scratchDir dir;
    dir.write(storePath, "bob\n3\nann\n1\nbob\n5\n");
    sauvegarde store(storePath);
    EXPECT_EQ(store.getLevel("bob"), 3);

    store.newProfile("bob"); // appended without a check: callers ask existProfile first
    store.setLevel("bob", 9);
    EXPECT_EQ(dir.read(storePath), "bob\n9\nann\n1\nbob\n5\nbob\n0\n");
    store.deleteProfile("bob");
    EXPECT_EQ(dir.read(storePath), "ann\n1\nbob\n5\nbob\n0\n");
    EXPECT_EQ(store.getLevel("bob"), 5);
    EXPECT_EQ(store.getLevel("Bob"), -1); // names are compared byte for byte
}

// Each file, then what it holds after a new profile is saved: one bad line costs at most itself,
// and a file that held anything unreadable is first kept as it was.
TEST(Sauvegarde, ABadLineCostsAtMostItselfAndTheFileIsKeptAsItWas) {
    // A case is kept when parsing had to drop or repair something: the store then copies the
    // original to gameSav.bak and adds a notice naming it.
    struct Case {
        const char* what;
        std::string file;
        std::string after; // once "Dan" is added
        bool kept;         // gameSav.bak holds the file as it was
    } cases[] = {
        {"a blank line between records", "Alice\n12\n\nBob\n20\nCarol\n7\n",
         "Alice\n12\nBob\n20\nCarol\n7\nDan\n0\n", true},
        {"junk lines between records", "Alice\n12\n \t\n\r\nBob\n20\n",
         "Alice\n12\nBob\n20\nDan\n0\n", true},
        {"a blank line between a name and its level", "Alice\n\n12\nBob\n20\n",
         "Alice\n12\nBob\n20\nDan\n0\n", true},
        {"a level line lost", "Alice\nBob\n20\n", "Alice\n0\nBob\n20\nDan\n0\n", true},
        {"a level that is no number", "Alice\nxii\nBob\n20\n", "Alice\n0\nBob\n20\nDan\n0\n", true},
        {"digits then letters", "Alice\n12abc\nBob\n20\n", "Alice\n0\nBob\n20\nDan\n0\n", true},
        {"a number too large", "Alice\n99999999999\n", "Alice\n0\nDan\n0\n", true},
        {"a name at the end without its level", "Alice\n1\nsolo", "Alice\n1\nsolo\n0\nDan\n0\n",
         true},
        {"white space and signs around levels", "a\n  -7\nb\n\t+4 \n", "a\n-7\nb\n4\nDan\n0\n",
         false},
        {"the largest levels", "a\n2147483647\nb\n-2147483648\n",
         "a\n2147483647\nb\n-2147483648\nDan\n0\n", false},
        {"an empty name the game once allowed", "\n2\nBob\n3\n", "\n2\nBob\n3\nDan\n0\n", false},
        {"Windows line ends", "bob\r\n4\r\n", "bob\r\n4\nDan\n0\n", false},
        {"no final line feed", "bob\n4", "bob\n4\nDan\n0\n", false},
        {"an empty file", "", "Dan\n0\n", false},
    };
    // By the cases, blank or white-space lines are dropped and a missing or unreadable level
    // becomes 0. Digits followed by letters, or digits past int's range, count as unreadable.
    // Signs and spaces around a level are accepted, and a name keeps its own carriage return while
    // the level's is dropped.
    for (const Case& c : cases) {
        scratchDir dir;
        dir.write(storePath, c.file);
        sauvegarde store(storePath);
        EXPECT_TRUE(store.canWrite()) << c.what;
        EXPECT_EQ(store.notices.empty(), !c.kept) << c.what;
        store.newProfile("Dan");
        EXPECT_EQ(dir.read(storePath), c.after) << c.what;
        EXPECT_EQ(fs::exists("sav/gameSav.bak"), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(dir.read("sav/gameSav.bak"), c.file) << c.what;
            EXPECT_NE(store.notices.back().find("kept in sav/gameSav.bak"), std::string::npos)
                << c.what;
        }
    }
}

// gameSav.bak already exists, so the copy goes to gameSav.bak.1. It is made at the first write
// only, so the second setLevel adds no .bak.2.
TEST(Sauvegarde, AnEarlierCopyIsNeverOverwritten) {
    scratchDir dir;
    dir.write(storePath, "Alice\n\n12\n");
    dir.write("sav/gameSav.bak", "older copy");
    sauvegarde store(storePath);
    store.setLevel("Alice", 13);
    store.setLevel("Alice", 14); // the copy is made once
    EXPECT_EQ(dir.read("sav/gameSav.bak"), "older copy");
    EXPECT_EQ(dir.read("sav/gameSav.bak.1"), "Alice\n\n12\n");
    EXPECT_FALSE(fs::exists("sav/gameSav.bak.2"));
    EXPECT_EQ(dir.read(storePath), "Alice\n14\n");
    EXPECT_NE(store.notices.back().find("sav/gameSav.bak.1"), std::string::npos);
}

// A file that is there but cannot be read may hold every profile: it is never replaced, and the
// player is told.
TEST(Sauvegarde, AFileThatCannotBeReadIsNeverReplaced) {
    // Each case puts at the path something that cannot be read as a store: a folder, a file one
    // byte past saveFileLimit, an unreadable file or a named pipe.
    struct Case {
        const char* what;
        void (*make)(const scratchDir&);
    } cases[] = {
        {"a folder", [](const scratchDir&) { fs::create_directories("sav/gameSav/x"); }},
        {"too large",
         [](const scratchDir&) {
             fs::create_directory("sav");
             std::ofstream(storePath).close();
             fs::resize_file(storePath, saveFileLimit + 1);
         }},
#ifndef _WIN32
        {"no permission to read",
         [](const scratchDir& dir) {
             dir.write(storePath, "Alice\n12\nBob\n20\n");
             fs::permissions(storePath, fs::perms::owner_write);
         }},
        {"a pipe",
         [](const scratchDir&) {
             fs::create_directory("sav");
             ASSERT_EQ(mkfifo(storePath, 0600), 0);
         }},
#endif
    };
    for (const Case& c : cases) {
        scratchDir dir;
        c.make(dir);
#ifndef _WIN32
        // Running as root, the file can still be read, so this case would test nothing and is
        // skipped.
        if (std::string(c.what) == "no permission to read" && geteuid() == 0)
            continue; // the administrator reads everything
#endif
        // Taken before the store is built, to check that the path is still the same kind of entry
        // after the writes.
        const auto before = fs::symlink_status(storePath).type();
        sauvegarde store(storePath);
        EXPECT_FALSE(store.canWrite()) << c.what;
        EXPECT_TRUE(store.records.empty()) << c.what;
        ASSERT_EQ(store.notices.size(), 1u) << c.what;
        EXPECT_EQ(store.notices[0].rfind("sav/gameSav: ", 0), 0u) << store.notices[0];
        store.newProfile("Eve");
        store.setLevel("Eve", 3);
        EXPECT_EQ(fs::symlink_status(storePath).type(), before) << c.what;
        // Only the unreadable file is read back, once read permission is given again; the
        // oversized one holds only the zeros resize_file added.
        if (fs::is_regular_file(fs::symlink_status(storePath)) &&
            std::string(c.what) != "too large") {
            fs::permissions(storePath, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(dir.read(storePath), "Alice\n12\nBob\n20\n") << c.what;
        }
        // The sav folder holds only the original entry: no temporary file and no .bak copy.
        EXPECT_EQ(std::distance(fs::directory_iterator("sav"), fs::directory_iterator()), 1)
            << c.what;
    }
}

// Profiles past the count the screen shows, and names longer than the entry makes, stay in the
// file; the screen leaves them out and says so.
TEST(Sauvegarde, ProfilesPastTheLimitsAreKeptButNotShown) {
    // One name of 100000 characters comes first, then profileLimit + 5 short ones, so profileLimit
    // + 6 records in all.
    scratchDir dir;
    std::string file;
    const std::string longName(100 * 1000, 'x');
    file += longName + "\n1\n";
    for (std::size_t i = 0; i < profileLimit + 5; ++i)
        file += "p" + std::to_string(i) + "\n2\n";
    dir.write(storePath, file);
    sauvegarde store(storePath);
    ASSERT_EQ(store.records.size(), profileLimit + 6);
    // Index 0 is hidden for its name's length and every index from profileLimit up for the count:
    // 1 + 6 = 7 hidden profiles, the number in the notice.
    EXPECT_FALSE(shownProfile(store, 0));
    EXPECT_TRUE(shownProfile(store, 1));
    EXPECT_TRUE(shownProfile(store, profileLimit - 1));
    EXPECT_FALSE(shownProfile(store, profileLimit));
    ASSERT_EQ(store.notices.size(), 1u);
    EXPECT_NE(store.notices[0].find("7 profiles"), std::string::npos) << store.notices[0];
    store.setLevel("p0", 3);
    // The offset longName.size() + 8 skips the long name's "\n1\n" and p0's "p0\n2\n", so all the
    // rest must come back byte for byte. Hiding is no damage, so no .bak is made.
    EXPECT_EQ(dir.read(storePath), longName + "\n1\np0\n3\n" + file.substr(longName.size() + 8));
    EXPECT_FALSE(fs::exists("sav/gameSav.bak"));
}

#ifndef _WIN32
// A link named like the temporary file must not send the save elsewhere, nor become the save.
TEST(Sauvegarde, ALinkWhereTheTemporaryFileGoesIsLeftAlone) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    dir.write("elsewhere/victim", "keep");
    // gameSav.tmp points at a file outside sav and gameSav.tmp.1 at a missing one. The save must
    // follow neither, and gameSav.tmp.2 must not remain once it is written.
    fs::create_symlink("../elsewhere/victim", "sav/gameSav.tmp");
    fs::create_symlink("../elsewhere/none", "sav/gameSav.tmp.1"); // dangling
    sauvegarde store(storePath);
    store.setLevel("anna", 3);
    EXPECT_EQ(dir.read("elsewhere/victim"), "keep");
    EXPECT_FALSE(fs::exists("elsewhere/none"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(storePath)));
    EXPECT_EQ(dir.read(storePath), "anna\n3\n");
    EXPECT_TRUE(fs::is_symlink("sav/gameSav.tmp"));
    EXPECT_TRUE(fs::is_symlink("sav/gameSav.tmp.1"));
    EXPECT_FALSE(fs::exists("sav/gameSav.tmp.2"));
}

// The player's own permissions on the save survive its replacement.
TEST(Sauvegarde, TheSaveKeepsItsPermissions) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    // Owner read and write only; the rewritten save must keep exactly these bits.
    fs::permissions(storePath, fs::perms::owner_read | fs::perms::owner_write);
    sauvegarde store(storePath);
    store.setLevel("anna", 3);
    EXPECT_EQ(fs::status(storePath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

// Deleting the last record leaves a file of zero bytes rather than no file, and an empty file
// reads as no records.
TEST(Sauvegarde, DeletingTheOnlyRecordLeavesAnEmptyFile) {
    scratchDir dir;
    dir.write(storePath, "only\n2\n");
    sauvegarde store(storePath);
    store.deleteProfile("only");
    ASSERT_TRUE(fs::exists(storePath));
    EXPECT_EQ(fs::file_size(storePath), 0u);
    EXPECT_TRUE(sauvegarde(storePath).records.empty());
}

TEST(Sauvegarde, AbsentNamesLeaveTheFileUntouched) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    // Whole seconds: Windows keeps file times in 100 ns steps.
    const fs::file_time_type old = std::chrono::time_point_cast<std::chrono::seconds>(
        fs::file_time_type::clock::now() - std::chrono::hours(24));
    // The save is dated a day back, so any rewrite, even with the same bytes, would show in its
    // time.
    fs::last_write_time(storePath, old);
    sauvegarde store(storePath);
    store.setLevel("ghost", 5);
    store.deleteProfile("ghost");
    // With its trailing line feed this name differs from anna byte for byte, so nothing matches.
    store.setLevel("anna\n", 5);
    EXPECT_EQ(dir.read(storePath), "anna\n2\n");
    EXPECT_EQ(fs::last_write_time(storePath), old);
    expectOnlyTheStore(dir);
}

TEST(Sauvegarde, RefusesNamesWithALineFeedKeepsCarriageReturns) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    sauvegarde store(storePath);
    // A name with a line feed would split into extra lines, so newProfile ignores all three and
    // the file keeps its bytes.
    for (const char* name : {"two\nlines", "trailing\n", "\n"})
        store.newProfile(name);
    EXPECT_EQ(store.records.size(), 1u);
    EXPECT_EQ(dir.read(storePath), "anna\n2\n");

    // Carriage returns stay part of the name; a store built from the file afterwards holds the
    // same pairs.
    for (const char* name : {"carriage\rreturn", "end\r", "\r"})
        store.newProfile(name);
    store.setLevel("end\r", 5);
    EXPECT_EQ(dir.read(storePath), "anna\n2\ncarriage\rreturn\n0\nend\r\n5\n\r\n0\n");
    const sauvegarde again(storePath);
    EXPECT_EQ(recordsOf(again), recordsOf(store));
}

TEST(Sauvegarde, AnUnwritableFolderKeepsChangesInMemoryUntilTheNextWrite) {
    scratchDir dir;
    // With no sav folder, each write fails with a message on standard error, but the records still
    // change in memory. The first write that succeeds carries all of them.
    sauvegarde store(storePath); // no "sav" folder: nothing can be written
    testing::internal::CaptureStderr();
    store.newProfile("anna");
    store.newProfile("bob");
    store.setLevel("anna", 4);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("sav/gameSav: cannot be written"),
              std::string::npos);
    EXPECT_EQ(store.getLevel("anna"), 4);
    EXPECT_FALSE(fs::exists("sav"));

    fs::create_directory("sav");
    store.setLevel("bob", 1);
    EXPECT_EQ(dir.read(storePath), "anna\n4\nbob\n1\n");
}

// Whatever already has the temporary file's name is not ours: the save takes a fresh name beside
// it and leaves it be.
TEST(Sauvegarde, TheTemporaryFileTakesAFreshName) {
    // The name gameSav.tmp is taken by a folder or by a link to /dev/full, where every write
    // fails. The save must still succeed, print nothing, leave that entry as it was, and leave no
    // gameSav.tmp.1 behind.
    struct Case {
        const char* name;
        void (*block)();
    } cases[] = {
        {"a folder where it would go", [] { fs::create_directories("sav/gameSav.tmp/x"); }},
        {"a link to a full disk", [] { fs::create_symlink("/dev/full", "sav/gameSav.tmp"); }},
    };
    for (const Case& c : cases) {
        // Systems without /dev/full skip that case.
        if (std::string(c.name) == "a link to a full disk" && !fs::exists("/dev/full"))
            continue;
        scratchDir dir;
        dir.write(storePath, "anna\n2\nbob\n3\n");
        sauvegarde store(storePath);
        c.block();
        const auto kind = fs::symlink_status("sav/gameSav.tmp").type();
        testing::internal::CaptureStderr();
        store.newProfile("carl");
        store.deleteProfile("bob");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(dir.read(storePath), "anna\n2\ncarl\n0\n") << c.name;
        EXPECT_EQ(fs::symlink_status("sav/gameSav.tmp").type(), kind) << c.name;
        EXPECT_FALSE(fs::exists("sav/gameSav.tmp.1")) << c.name;
    }
}

#ifndef _WIN32
// Where no new file can be made beside the save, it is written in place as it always was:
// progress is never dropped for want of a second copy.
TEST(Sauvegarde, AFolderThatTakesNoNewFileMeansAWriteInPlace) {
    // Root can create files even in a folder without write permission, so the write in place would
    // not be reached.
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator writes in any folder";
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    sauvegarde store(storePath);
    // With only read and search permission, the save can still be opened and rewritten, but no
    // file can be created beside it.
    fs::permissions("sav", fs::perms::owner_read | fs::perms::owner_exec);
    store.setLevel("anna", 3);
    fs::permissions("sav", fs::perms::owner_all);
    EXPECT_EQ(dir.read(storePath), "anna\n3\n");
    expectOnlyTheStore(dir);
}
#endif

TEST(Sauvegarde, ALinkStaysALinkAndItsTargetGetsTheContent) {
    scratchDir dir;
    dir.write("profiles/store", "anna\n2\n");
    fs::create_directory("sav");
    std::error_code error;
    // Creating symbolic links can need rights the system does not give, hence the error_code
    // overload and the skip.
    fs::create_symlink("../profiles/store", storePath, error);
    if (error)
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    sauvegarde store(storePath);
    store.setLevel("anna", 3);
    EXPECT_TRUE(fs::is_symlink(storePath));
    EXPECT_EQ(fs::read_symlink(storePath), "../profiles/store");
    // The link keeps its target text, the target takes the new content, and profiles holds no
    // other file afterwards.
    EXPECT_EQ(dir.read("profiles/store"), "anna\n3\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("profiles"), fs::directory_iterator()), 1);
}

// No one may write: the store reports read-only on standard error and keeps the change in memory,
// while the file's content and mode stay as they were.
TEST(Sauvegarde, AReadOnlyFileIsLeftAsItIs) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    fs::permissions(storePath,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    sauvegarde store(storePath);
    testing::internal::CaptureStderr();
    store.setLevel("anna", 3);
    store.newProfile("bob");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("read-only"), std::string::npos);
    EXPECT_EQ(store.getLevel("anna"), 3);
    EXPECT_EQ(dir.read(storePath), "anna\n2\n");
    EXPECT_EQ(fs::status(storePath).permissions() & fs::perms::owner_write, fs::perms::none);
    expectOnlyTheStore(dir);
}

// A crash after the temporary file was written but before it replaced the store leaves both.
TEST(Sauvegarde, ALeftoverTemporaryFileIsIgnoredAndReplaced) {
    // A gameSav.tmp left from an earlier run is never read as the save, and the next write leaves
    // no trace of it.
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    dir.write("sav/gameSav.tmp", "half writ");
    sauvegarde store(storePath);
    EXPECT_EQ(recordsOf(store), (std::vector<std::pair<std::string, int>>{{"anna", 2}}));
    store.setLevel("anna", 3);
    EXPECT_EQ(dir.read(storePath), "anna\n3\n");
    expectOnlyTheStore(dir);
}

// Not part of the suite: scripts/save_crash.sh starts it again and again and kills it in the
// middle of its saves, then checks that the save it leaves is whole.
TEST(SaveCrash, DISABLED_SavesUntilKilled) {
    // This runs only when the crash script names a folder to work in, and it expects a store of 20
    // profiles there already.
    const char* folder = std::getenv("LUMENHALL_CRASH_FOLDER");
    if (!folder)
        GTEST_SKIP() << "for scripts/save_crash.sh";
    fs::current_path(folder);
    sauvegarde store(storePath);
    ASSERT_EQ(store.records.size(), 20u);
    // An empty file named saving appears once the store has loaded, just before the endless loop.
    std::ofstream("saving").close();
    // Each pass sets record n % 20 to level n, so every write changes the file, until the process
    // is killed.
    for (unsigned n = 1;; ++n)
        store.setLevel(store.records[n % 20].name, static_cast<int>(n));
}

} // namespace
