#include "common/check.h"
#include "level/parsing.h"
#include "level_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::vector<levelProblem> check(const std::string& text) {
    static int counter = 0;
    const std::string path = testing::TempDir() + "lumenhall-check-" + std::to_string(counter++);
    std::ofstream(path, std::ios::binary) << text;
    return checkLevelFile(path);
}

std::string listed(const std::vector<levelProblem>& problems) {
    std::string text;
    for (const levelProblem& p : problems)
        text += describe("level", p) + "\n";
    return text;
}

// A sound room on lines 1 to 6; each case adds lines after it or starts from scratch.
const std::string room = "v 0 0 640 480\n"
                         "b 0 448 640 32\n"
                         "e 500 384 64 64\n"
                         "h 64 418\n"
                         "d0 436 320 11\n"
                         "d0 508 296 0\n";

// The room without its exit's sign.
const std::string bare = room.substr(0, room.find("d0"));

TEST(LevelCheck, ReportsEachMistakeOnItsLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* words; // part of the message
    } cases[] = {
        {"unknown key", room + "bb 0 0 32 32\n", 7, "unknown record \"bb\""},
        {"key in the wrong case", room + "\nB 0 0 32 32\n", 8, "unknown record \"B\""},
        {"too few fields", room + "b 0 0 32\n", 7, "needs 4 fields, this line has 3"},
        {"a word for a number", room + "b 0 x 32 32\n", 7, "field 2 of \"b\" (\"x\")"},
        {"a number with a tail", room + "h 64 418px\n", 7, "(\"418px\") is not a number"},
        {"hero inside a wall", room + "h 10 430\n", 7, "the hero is inside the wall of line 2"},
        {"hero inside a ghost wall", room + "i 80 400 64 32\n", 4, "inside the wall of line 7"},
        {"hero under an undrawn wall", "nd 60 420 10 10\n" + room, 5, "wall of line 1"},
        {"no exit", "v 0 0 640 480\nh 64 418\n", 0, "no exit"},
        {"no view", "b 0 448 640 32\ne 500 384 64 64\nh 64 418\n", 0, "no view bounds"},
        {"second exit", room + "e 0 0 32 32\n", 7, "a second exit"},
        {"second view", room + "v 0 0 1280 480\n", 7, "a second view"},
        {"wall beyond the right edge", room + "b 700 0 64 32\n", 7, "wholly outside the view"},
        {"hero above the top", room + "h 100 -10\n", 7, "the hero reaches outside"},
        {"exit past the bottom", room + "e 0 460 32 32\n", 7, "the exit reaches outside"},
        {"a size beyond any level", room + "b 0 0 2000000 32\n", 7, "value out of range"},
        {"pushable block in a wall", room + "m 10 440\n", 7,
         "the pushable block is inside the wall of line 2"},
        {"spike watching a missing detector", room + "detector 0 0 32 32\npic 100 448 90 1 1 0 3\n",
         8, "detector index 3 points at nothing (1 in the level)"},
        {"trigger of a missing launcher", room + "arrowLauncherDetector 100 400 32 32 1 0\n", 7,
         "launcher index 0 points at nothing"},
        {"turret in a wall", room + "l 100 460 0 100 470 0 0\n", 7,
         "the turret is embedded in the wall of line 2"},
        {"launcher in a wall", room + "arrowLauncher 100 430 90\n", 7,
         "the launcher is embedded in the wall of line 2"},
        // Every exit shows its glow and lamp; a sign across the room is no sign.
        {"exit without its glow", bare, 3, "the exit has no glow"},
        {"exit without its lamp", bare, 3, "the exit has no lamp"},
        {"glow far from the exit", bare + "d0 100 100 11\nd0 508 296 0\n", 3, "no glow"},
        {"lamp beside the exit", bare + "d0 436 320 11\nd0 400 296 0\n", 3, "no lamp"},
        {"lamp under the exit", bare + "d0 436 320 11\nd0 508 400 0\n", 3, "no lamp"},
        {"arrows into the open", room + "arrowLauncher 100 100 90\n", 7, "leave the level"},
    };
    for (const Case& c : cases) {
        const std::vector<levelProblem> problems = check(c.text);
        bool found = false;
        for (const levelProblem& p : problems)
            found |= p.line == c.line && p.message.find(c.words) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": expected line " << c.line << " \"" << c.words
                           << "\", got\n"
                           << listed(problems);
    }
}

TEST(LevelCheck, SilentOnSoundLevels) {
    const std::string cases[] = {
        room,
        // Extra words after the fields, blank lines, CR LF line ends and fractions are the
        // format's own.
        room + "b 0 0 32 448 left wall\n\n   \nh 200.5 418\n",
        // Comments, which the editor keeps and the game passes over, wherever they stand.
        "# the first room\n" + room + "#tight\n   # indented, after a blank line\n\n",
        "v 0 0 640 480\r\nb 0 448 640 32\r\ne 500 384 64 64\r\nh 64 418\r\nd0 436 320 11\r\n"
        "d0 508 296 0\r\n",
        // A hero resting on a wall touches nothing: the wall's bounds stop one pixel short.
        room + "b 96 400 32 48\nh 96 370\n",
        // A launcher aimed at the floor, a trigger and a spike whose indices exist.
        room + "arrowLauncher 100 100 270\narrowLauncherDetector 200 400 32 32 2 0\n"
               "detector 300 400 32 32\npic 400 448 90 1 0 0\n",
        // The exit may end exactly on the view's edge.
        "v 0 0 640 480\nb 0 448 640 32\ne 576 384 64 64\nh 64 418\nd0 512 320 11\nd1 584 296 0\n",
        // A lower exit's sign, the lamp a little to its left; a sign drawn in front counts too.
        bare + "d1 440 330 11\nd0 470 280 0\n",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(listed(check(text)), "") << text;
}

TEST(LevelCheck, MessagesNameTheFileAndLine) {
    EXPECT_EQ(describe("lvl/Level9", {12, "unknown record \"x\""}),
              "lvl/Level9:12: unknown record \"x\"");
    EXPECT_EQ(describe("lvl/Level9", {0, "no exit"}), "lvl/Level9: no exit");
    const std::vector<levelProblem> missing = checkLevelFile("lvl/no-such-level");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].line, 0);
}

// What the game refuses to open is said once, as the game says it; bytes that would steer a
// terminal are shown escaped.
TEST(LevelCheck, ReportsFilesTheGameRefusesAndEscapesControlBytes) {
    const std::string folder = testing::TempDir() + "lumenhall-check-folder";
    std::filesystem::create_directories(folder + "/x");
    const std::vector<levelProblem> asFolder = checkLevelFile(folder);
    ASSERT_EQ(asFolder.size(), 1u);
    EXPECT_EQ(describe(folder, asFolder[0]),
              folder + ": a folder, not a file: the level cannot be opened.");
    std::filesystem::remove_all(folder);

    std::string huge = room;
    huge.resize(16 * 1024 * 1024 + 1, ' ');
    const std::vector<levelProblem> tooLarge = check(huge);
    ASSERT_EQ(tooLarge.size(), 1u);
    EXPECT_EQ(tooLarge[0].message, "larger than 16777216 bytes: the level cannot be opened.");

    EXPECT_EQ(listed(check(room + "\x1b[2J\x07 1 2\n")),
              "level:7: unknown record \"\\x1b[2J\\x07\"; the game skips this line\n");
    EXPECT_EQ(describe("lvl/\x7f\n", {0, "no exit"}), "lvl/\\x7f\\x0a: no exit");
    EXPECT_EQ(escapeControls("Écran\t1"), "Écran\\x091");
}

// A pack is checked whole: the list, each level, each recorded run to its exit. Every kind of
// damage is named with its file; the good levels raise nothing.
TEST(LevelCheck, PackFolderReportsEachDamageWithItsFile) {
    scratchDir pack;
    const std::string room = "v 0 0 640 480\nb 0 448 640 32\nh 100 418\ne 300 400 60 48\n"
                             "d0 234 328 11\nd0 310 300 0\n";
    pack.write("Good", room);
    pack.write("Broken", room + "b 10 10\n");
    pack.write("Stuck", room);
    pack.write("runs/Good.txt", "40 Right\n");
    pack.write("runs/Stuck.txt", "5 -\n");
    pack.write("runs/Broken.txt", "ten Right\n");
    pack.write("LevelList", "Good\nBroken\n\n../Outside\nStuck\nMissing\n");
    ASSERT_TRUE(isPack(pack.path().string()));
    std::vector<std::string> lines;
    for (const packProblem& p : checkPack(pack.path().string()))
        lines.push_back(
            describe(std::filesystem::path(p.file).lexically_relative(pack.path()).generic_string(),
                     p.problem));
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("Broken:7: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("runs/Broken.txt:1: ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "LevelList:4: \"../Outside\" is no level of this folder");
    EXPECT_EQ(lines[3].rfind("runs/Stuck.txt: the run does not reach the exit", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("Missing: ", 0), 0u) << lines[4];
    EXPECT_FALSE(isPack((pack.path() / "Good").string()));
}

TEST(ShippedLevels, EveryLevelPassesTheCheck) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_FALSE(levels.empty());
    for (const std::string& path : levels)
        EXPECT_EQ(listed(checkLevelFile(path)), "") << path;
}

} // namespace
