/*
 * Tests the per-profile level records kept in one text file. Each line holds a record name, the
 * best completion in frames, attempts, deaths, a 0 or 1 completed flag and then the profile name,
 * as "Level2 300 5 3 1 Ann" shows. A recordStore reads the file when it is built and writes it
 * after each noteAttempt, so a second store on the same path sees the change. Lines it cannot read
 * wait in keptLines and are written back unchanged.
 */
#include "save/records.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Attempts count every ending, deaths count only died, and bestFrames keeps the least completed
// time: 900, then 1200 leaves 900, then 700.
TEST(Records, AttemptsDeathsAndTheBestTime) {
    scratchDir dir;
    std::filesystem::create_directory("sav");
    recordStore store("sav/records");
    store.noteAttempt("Ann", "Level3", attemptEnd::died, 100);
    store.noteAttempt("Ann", "Level3", attemptEnd::restarted, 50);
    store.noteAttempt("Ann", "Level3", attemptEnd::completed, 900);
    store.noteAttempt("Ann", "Level3", attemptEnd::completed, 1200); // slower: best stays
    store.noteAttempt("Ann", "Level3", attemptEnd::completed, 700);
    store.noteAttempt("Ann", "Level3", attemptEnd::left, 10);
    store.noteAttempt("Bob smith", "Level3", attemptEnd::died, 5);
    const levelRecord ann = store.get("Ann", "Level3");
    EXPECT_EQ(ann.attempts, 6);
    EXPECT_EQ(ann.deaths, 1);
    EXPECT_EQ(ann.bestFrames, 700);
    EXPECT_TRUE(ann.completed);
    EXPECT_FALSE(store.get("Bob smith", "Level3").completed);
    EXPECT_EQ(store.get("Nobody", "Level3").attempts, 0);

    // Written at each attempt, and read back whole; a name with spaces too.
    const recordStore again("sav/records");
    EXPECT_EQ(again.get("Ann", "Level3").bestFrames, 700);
    EXPECT_EQ(again.get("Bob smith", "Level3").deaths, 1);

    store.removeProfile("Ann");
    const recordStore after("sav/records");
    EXPECT_EQ(after.get("Ann", "Level3").attempts, 0);
    EXPECT_EQ(after.get("Bob smith", "Level3").attempts, 1);
}

// Each damaged line breaks one rule: a field that is no number, a completed flag of 2, no profile
// name, a negative count, a number too large, a trailing carriage return, and bytes that are no
// text.
TEST(Records, DamagedLinesAreSkippedAndKept) {
    scratchDir dir;
    const std::string damaged[] = {
        "Level1 x 1 0 0 Ann",
        "Level1 10 1 0 2 Ann",
        "Level1 10 1 0 1",
        "Level1 10 1 -1 1 Ann",
        "Level1 99999999999 1 0 1 Ann",
        "Level1 10 1 0 1 Ann\r",
        std::string("\0\xff garbage", 10),
    };
    std::string file = "Level2 300 4 2 1 Ann\n";
    for (const std::string& line : damaged)
        file += line + "\n";
    dir.write("sav/records", file);
    recordStore store("sav/records");
    EXPECT_EQ(store.records.size(), 1u);
    EXPECT_EQ(store.get("Ann", "Level2").bestFrames, 300);
    EXPECT_EQ(store.keptLines.size(), std::size(damaged));
    // The write turns the one good record into "Level2 300 5 3 1 Ann", with attempts going from 4
    // to 5 and deaths from 2 to 3, and puts all seven damaged lines back.
    store.noteAttempt("Ann", "Level2", attemptEnd::died, 1);
    const std::string written = dir.read("sav/records");
    for (const std::string& line : damaged)
        EXPECT_NE(written.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(written.find("Level2 300 5 3 1 Ann\n"), std::string::npos);
}

// What lies at the path never crashes the game nor gets replaced: a folder, a huge file.
TEST(Records, FilesThatAreNoRecordsAreLeftAlone) {
    scratchDir dir;
    dir.write("sav/records/inside", "x");
    // With a folder at the path, the store answers from memory for this session and leaves the
    // folder alone.
    recordStore folder("sav/records");
    folder.noteAttempt("Ann", "Level1", attemptEnd::completed, 10);
    EXPECT_TRUE(std::filesystem::is_directory("sav/records"));
    EXPECT_EQ(folder.get("Ann", "Level1").bestFrames, 10); // for this session

    dir.write("sav/big", std::string(17 * 1024 * 1024, 'L'));
    recordStore big("sav/big");
    big.noteAttempt("Ann", "Level1", attemptEnd::died, 10);
    EXPECT_EQ(std::filesystem::file_size("sav/big"), 17u * 1024 * 1024);
}

// A file written before there were packs holds the campaign's records; this game reads them as
// the campaign's and keeps each pack's apart. Names with spaces or '%' come back whole, and an
// older game reading the new file finds the campaign's lines as it wrote them.
TEST(Records, EachPackKeepsItsOwnAndOldFilesAreTheCampaigns) {
    scratchDir dir;
    dir.write("sav/records", "Level2 300 4 2 1 Ann\nLevel5 0 3 3 0 Bob smith\n");
    recordStore store("sav/records");
    // Lines with no pack prefix are read as the "main" pack's; the same level under another pack
    // starts from zero.
    EXPECT_EQ(store.get("Ann", packRecordName("main", "Level2")).bestFrames, 300);
    EXPECT_EQ(store.get("Bob smith", packRecordName("main", "Level5")).deaths, 3);
    EXPECT_EQ(store.get("Ann", packRecordName("towers", "Level2")).attempts, 0);

    store.noteAttempt("Ann", packRecordName("towers", "Level2"), attemptEnd::completed, 90);
    store.noteAttempt("Ann", packRecordName("my pack", "Hall 100%"), attemptEnd::died, 5);
    const recordStore again("sav/records");
    EXPECT_EQ(again.get("Ann", packRecordName("main", "Level2")).bestFrames, 300);
    EXPECT_EQ(again.get("Ann", packRecordName("towers", "Level2")).bestFrames, 90);
    EXPECT_EQ(again.get("Ann", packRecordName("my pack", "Hall 100%")).deaths, 1);
    EXPECT_TRUE(again.keptLines.empty());
    const std::string written = dir.read("sav/records");
    EXPECT_NE(written.find("Level2 300 4 2 1 Ann\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Level5 0 3 3 0 Bob smith\n"), std::string::npos) << written;
    // Other packs are written as pack/level, with spaces as %20 and '%' as %25, while main's lines
    // keep the bare level name an older game reads.
    EXPECT_NE(written.find("towers/Level2 90 1 0 1 Ann\n"), std::string::npos) << written;
    EXPECT_NE(written.find("my%20pack/Hall%20100%25 0 1 1 0 Ann\n"), std::string::npos) << written;

    // Lines of a newer game that this one cannot read are written back as they were.
    dir.write("sav/records", "Level2 300 4 2 1 Ann\nx%2 1 1 0 1 Ann\nLevel3 1 1 0 1 Ann\tblue\n");
    recordStore newer("sav/records");
    newer.noteAttempt("Ann", "Level2", attemptEnd::died, 1);
    const std::string kept = dir.read("sav/records");
    EXPECT_NE(kept.find("x%2 1 1 0 1 Ann\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("Level3 1 1 0 1 Ann\tblue\n"), std::string::npos) << kept;
}

TEST(Records, TimesAreMinutesSecondsAndTenths) {
    EXPECT_EQ(recordName("lvl/Level3"), "Level3");
    // Frames count at 30 a second and tenths are cut, not rounded: 29 frames give 0:00.9, and
    // 30*75+15 = 2265 frames give 75.5 s, shown as 1:15.5.
    EXPECT_EQ(frameTime(0), L"0:00.0");
    EXPECT_EQ(frameTime(29), L"0:00.9");
    EXPECT_EQ(frameTime(30 * 75 + 15), L"1:15.5");
    EXPECT_EQ(frameTime(30 * 600), L"10:00.0");
}

} // namespace
