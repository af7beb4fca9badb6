/*
 * Checks how chooseFolders picks the data, save and level folders from the program's folder, the
 * installed data path, XDG_DATA_HOME, the home and the working directory, and what
 * prepareSaveFolder and useFolders then do with the result. Each test builds its tree in a scratch
 * folder through layout. The last test moves the process into other folders, then puts back the
 * working directory and sav/ that later tests expect.
 */
#include "shell/folders.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A program with its data, laid out as the build makes a game folder or as an install does.
struct layout {
    scratchDir dir;
    // Declared after dir so that dir is built before root reads its path; swapping the two members
    // would read an unbuilt scratchDir.
    fs::path root = dir.path();

    // Puts lvl/LevelList inside the program's own folder, which the tests expect chooseFolders to
    // treat as a game folder.
    fs::path gameFolder() const {
        dir.write("game/lvl/LevelList", "Level1\n");
        return root / "game";
    }
    // <prefix>/games/lumenhall and <prefix>/share/lumenhall/
    fs::path installedProgramDir() const {
        // The program lands in usr/games and its data in usr/share/lumenhall; this sav/language is
        // the initial language that a first start copies to the player.
        dir.write("usr/share/lumenhall/lvl/LevelList", "Level1\n");
        dir.write("usr/share/lumenhall/sav/language", "language\n1\n");
        fs::create_directories(root / "usr/games");
        return root / "usr/games";
    }
};

// Resolved from the program's folder: from <root>/usr/games it leads to
// <root>/usr/share/lumenhall, the data expected below.
const fs::path installedData = "../share/lumenhall";

TEST(Folders, GameFolderKeepsDataAndSavesTogether) {
    layout l;
    const fs::path program = l.gameFolder();
    // Neither the environment nor the working directory matters for a game folder.
    const gameFolders f = chooseFolders(program, installedData, "/xdg", "/home/ann", l.root);
    EXPECT_FALSE(f.installed);
    EXPECT_EQ(f.data, program);
    EXPECT_EQ(f.saves, program / "sav");
    EXPECT_EQ(f.levels, program / "levels");
}

TEST(Folders, InstalledSavesGoToTheDataHome) {
    layout l;
    const fs::path program = l.installedProgramDir();
    const fs::path data = l.root / "usr/share/lumenhall";
    struct row {
        const char* xdgDataHome;
        const char* home;
        fs::path saves;
        fs::path levels;
    };
    const row rows[] = {
        {"/data/ann", "/home/ann", "/data/ann/lumenhall/sav", "/data/ann/lumenhall/levels"},
        {nullptr, "/home/ann", "/home/ann/.local/share/lumenhall/sav",
         "/home/ann/.local/share/lumenhall/levels"},
        // The XDG rules ignore an empty or relative XDG_DATA_HOME.
        {"", "/home/ann", "/home/ann/.local/share/lumenhall/sav",
         "/home/ann/.local/share/lumenhall/levels"},
        {"share", "/home/ann", "/home/ann/.local/share/lumenhall/sav",
         "/home/ann/.local/share/lumenhall/levels"},
        // Two players on one machine: two homes, two save folders.
        {nullptr, "/home/bob", "/home/bob/.local/share/lumenhall/sav",
         "/home/bob/.local/share/lumenhall/levels"},
    };
    for (const row& r : rows) {
        // An installed layout ignores the working directory, unlike the fallback case where "/w"
        // becomes the data.
        const gameFolders f = chooseFolders(program, installedData, r.xdgDataHome, r.home, "/w");
        SCOPED_TRACE(r.xdgDataHome ? r.xdgDataHome : "(unset)");
        EXPECT_TRUE(f.installed);
        EXPECT_EQ(f.data, data);
        EXPECT_EQ(f.saves, r.saves);
        EXPECT_EQ(f.levels, r.levels);
    }
}

TEST(Folders, MovedInstallFindsItsDataBesideIt) {
    layout l;
    l.installedProgramDir();
    // The data is sought beside the program, not at a fixed prefix, so after the rename it is
    // found under opt/share.
    fs::rename(l.root / "usr", l.root / "opt");
    const gameFolders f =
        chooseFolders(l.root / "opt/games", installedData, nullptr, "/home/ann", "/w");
    EXPECT_TRUE(f.installed);
    EXPECT_EQ(f.data, l.root / "opt/share/lumenhall");
}

TEST(Folders, WithoutDataBesideTheProgramTheWorkingDirectoryIsTheGameFolder) {
    layout l;
    fs::create_directories(l.root / "bin");
    for (const fs::path& program : {l.root / "bin", fs::path()}) {
        const gameFolders f = chooseFolders(program, installedData, nullptr, "/home/ann", "/w");
        EXPECT_FALSE(f.installed);
        EXPECT_EQ(f.data, "/w");
        EXPECT_EQ(f.saves, fs::path("/w/sav"));
    }
}

TEST(Folders, FirstStartCreatesTheSaveFolderWithTheInitialLanguage) {
    layout l;
    const fs::path program = l.installedProgramDir();
    const std::string home = (l.root / "home").string();
    const gameFolders f = chooseFolders(program, installedData, nullptr, home, l.root);
    // The save folder under the home does not exist yet; preparing it creates it and copies in the
    // data's sav/language.
    ASSERT_TRUE(prepareSaveFolder(f));
    EXPECT_EQ(l.dir.read("home/.local/share/lumenhall/sav/language"), "language\n1\n");

    // A later start keeps what the player chose and what they saved.
    l.dir.write("home/.local/share/lumenhall/sav/language", "language\n2\n");
    l.dir.write("home/.local/share/lumenhall/sav/gameSav", "ann\n3\n");
    ASSERT_TRUE(prepareSaveFolder(f));
    EXPECT_EQ(l.dir.read("home/.local/share/lumenhall/sav/language"), "language\n2\n");
    EXPECT_EQ(l.dir.read("home/.local/share/lumenhall/sav/gameSav"), "ann\n3\n");
}

TEST(Folders, SaveFolderThatCannotBeMadeIsReported) {
    layout l;
    // A plain file named home stands where a folder must be made, so creating home/lumenhall/sav
    // fails.
    l.dir.write("home", "a file where the home folder should be");
    gameFolders f;
    f.data = l.root;
    f.saves = l.root / "home/lumenhall/sav";
    EXPECT_FALSE(prepareSaveFolder(f));
}

TEST(Folders, UseFoldersEntersTheDataAndPointsSavesAway) {
    layout l;
    const fs::path before = fs::current_path();
    EXPECT_EQ(saveFile("gameSav"), "sav/gameSav");
    gameFolders f;
    f.data = l.gameFolder();
    f.saves = l.root / "saves";
    // useFolders changes the process's working directory, which every later test shares.
    ASSERT_TRUE(useFolders(f));
    EXPECT_EQ(fs::current_path(), f.data);
    EXPECT_EQ(fs::path(saveFile("gameSav")), l.root / "saves/gameSav");
    f.levels = l.root / "levels";
    ASSERT_TRUE(useFolders(f));
    // The levels folder comes back with a trailing separator, so a file name can be appended
    // directly.
    EXPECT_EQ(fs::path(playerLevelsFolder()), l.root / "levels/");
    // Tests that follow run in the game folder with the saves in its sav/.
    gameFolders back;
    back.data = before;
    back.saves = "sav";
    // back.levels is left empty, and playerLevelsFolder then gives the relative levels/ again.
    ASSERT_TRUE(useFolders(back));
    EXPECT_EQ(saveFile("language"), "sav/language");
    EXPECT_EQ(playerLevelsFolder(), "levels/");
}

} // namespace
