#include "save/sauvegarde.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace fs = std::filesystem;

namespace {

const char* const storePath = "sav/gameSav";

std::vector<std::pair<std::string, int>> recordsOf(const sauvegarde& store) {
    std::vector<std::pair<std::string, int>> out;
    for (const saveRecord& record : store.records)
        out.emplace_back(record.name, record.level);
    return out;
}

// The folder holds the store and nothing else: no temporary file stays behind.
void expectOnlyTheStore(const scratchDir& dir) {
    for (const auto& entry : fs::directory_iterator(dir.path() / "sav"))
        EXPECT_EQ(entry.path().filename(), "gameSav");
}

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

TEST(Sauvegarde, ReadsDamagedAndUnusualFiles) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<std::string, int>> expected;
    } cases[] = {
        {"digits then letters", "a\n12abc\n", {{"a", 12}}},
        {"empty level line", "a\n\nb\n4\n", {{"a", 0}, {"b", 4}}},
        {"letters only", "a\nabc\n", {{"a", 0}}},
        {"white space and signs",
         "a\n  -7\nb\n\t+4\nc\n-\nd\n- 3\n",
         {{"a", -7}, {"b", 4}, {"c", 0}, {"d", 0}}},
        {"out of range reads as 0",
         "a\n99999999999\nb\n2147483648\nc\n-2147483648\n",
         {{"a", 0}, {"b", 0}, {"c", INT_MIN}}},
        {"name without level at the end", "a\n1\nsolo", {{"a", 1}, {"solo", 0}}},
        {"name line then end of file", "a\n1\nsolo\n", {{"a", 1}, {"solo", 0}}},
        {"carriage returns stay in the name", "bob\r\n4\r\n", {{"bob\r", 4}}},
        {"blank line is an empty name", "\n2\n", {{"", 2}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        scratchDir dir;
        dir.write(storePath, c.file);
        EXPECT_EQ(recordsOf(sauvegarde(storePath)), c.expected) << c.what;
    }
}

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
    fs::last_write_time(storePath, old);
    sauvegarde store(storePath);
    store.setLevel("ghost", 5);
    store.deleteProfile("ghost");
    store.setLevel("anna\n", 5);
    EXPECT_EQ(dir.read(storePath), "anna\n2\n");
    EXPECT_EQ(fs::last_write_time(storePath), old);
    expectOnlyTheStore(dir);
}

TEST(Sauvegarde, RefusesNamesWithALineFeedKeepsCarriageReturns) {
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    sauvegarde store(storePath);
    for (const char* name : {"two\nlines", "trailing\n", "\n"})
        store.newProfile(name);
    EXPECT_EQ(store.records.size(), 1u);
    EXPECT_EQ(dir.read(storePath), "anna\n2\n");

    for (const char* name : {"carriage\rreturn", "end\r", "\r"})
        store.newProfile(name);
    store.setLevel("end\r", 5);
    EXPECT_EQ(dir.read(storePath), "anna\n2\ncarriage\rreturn\n0\nend\r\n5\n\r\n0\n");
    const sauvegarde again(storePath);
    EXPECT_EQ(recordsOf(again), recordsOf(store));
}

TEST(Sauvegarde, AnUnwritableFolderKeepsChangesInMemoryUntilTheNextWrite) {
    scratchDir dir;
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

// Where no temporary file can be made or filled, the store is written in place as it always was:
// progress is never dropped for want of a second copy.
TEST(Sauvegarde, NoTemporaryFileMeansAWriteInPlace) {
    struct Case {
        const char* name;
        void (*block)(); // makes the temporary file impossible
    } cases[] = {
        {"a folder where it would go", [] { fs::create_directories("sav/gameSav.tmp/x"); }},
        {"a full disk", [] { fs::create_symlink("/dev/full", "sav/gameSav.tmp"); }},
    };
    for (const Case& c : cases) {
        if (std::string(c.name) == "a full disk" && !fs::exists("/dev/full"))
            continue;
        scratchDir dir;
        dir.write(storePath, "anna\n2\nbob\n3\n");
        sauvegarde store(storePath);
        c.block();
        testing::internal::CaptureStderr();
        store.newProfile("carl");
        store.deleteProfile("bob");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(dir.read(storePath), "anna\n2\ncarl\n0\n") << c.name;
    }
}

TEST(Sauvegarde, ALinkStaysALinkAndItsTargetGetsTheContent) {
    scratchDir dir;
    dir.write("profiles/store", "anna\n2\n");
    fs::create_directory("sav");
    std::error_code error;
    fs::create_symlink("../profiles/store", storePath, error);
    if (error)
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    sauvegarde store(storePath);
    store.setLevel("anna", 3);
    EXPECT_TRUE(fs::is_symlink(storePath));
    EXPECT_EQ(fs::read_symlink(storePath), "../profiles/store");
    EXPECT_EQ(dir.read("profiles/store"), "anna\n3\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("profiles"), fs::directory_iterator()), 1);
}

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
    scratchDir dir;
    dir.write(storePath, "anna\n2\n");
    dir.write("sav/gameSav.tmp", "half writ");
    sauvegarde store(storePath);
    EXPECT_EQ(recordsOf(store), (std::vector<std::pair<std::string, int>>{{"anna", 2}}));
    store.setLevel("anna", 3);
    EXPECT_EQ(dir.read(storePath), "anna\n3\n");
    expectOnlyTheStore(dir);
}

} // namespace
