#include "level/packs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A room the checker finds nothing wrong with.
const std::string goodRoom = "v 0 0 640 480\nb 0 448 640 32\nh 100 418\ne 300 400 60 48\n"
                             "d0 234 328 11\nd0 310 300 0\n";

// Every message of a pack as levelcheck prints it, paths from the pack's folder.
std::vector<std::string> messages(const levelPack& pack) {
    std::vector<std::string> lines;
    for (const packProblem& p : pack.problems)
        lines.push_back(describe(p.file.substr(pack.folder.size()), p.problem));
    return lines;
}

const levelPack* find(const std::vector<levelPack>& packs, const std::string& id) {
    for (const levelPack& p : packs)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Each kind of damage a pack sent by someone else may carry: the pack is listed with what is
// wrong, and the levels that can be played stay in it.
TEST(Packs, ListingSaysWhatIsWrongAndKeepsTheGoodLevels) {
    struct file {
        const char* path;
        std::string content;
    };
    struct row {
        const char* damage;
        std::vector<file> files;
        std::vector<std::string> levels;
        std::vector<std::string> messages; // each the start of a message, in order
    };
    const std::vector<row> rows = {
        {"nothing",
         {{"LevelList", "One\r\n\nTwo\n"}, {"One", goodRoom}, {"Two", goodRoom}},
         {"One", "Two"},
         {}},
        {"missing LevelList", {{"One", goodRoom}}, {}, {"LevelList: no such file"}},
        {"LevelList is a folder",
         {{"LevelList/x", ""}, {"One", goodRoom}},
         {},
         {"LevelList: a folder, not a file"}},
        {"missing level",
         {{"LevelList", "One\nGone\nTwo\n"}, {"One", goodRoom}, {"Two", goodRoom}},
         {"One", "Two"},
         {"Gone: no such file"}},
        {"broken level",
         {{"LevelList", "Junk\nOne\n"}, {"Junk", "\x7f\x45LF\x01\x02\n"}, {"One", goodRoom}},
         {"One"},
         {"Junk: no exit", "Junk: no view bounds", "Junk:1: unknown record"}},
        // Faults on some lines only: the level still plays, its messages are shown.
        {"level with a bad line",
         {{"LevelList", "One\n"}, {"One", goodRoom + "b 10 10\n"}},
         {"One"},
         {"One:7: "}},
        {"names leaving the folder",
         {{"LevelList", "../One\nsub/One\n..\n.\nC:One\nsub\\One\nOne\n"},
          {"One", goodRoom},
          {"sub/One", goodRoom}},
         {"One"},
         {"LevelList:1: \"../One\" is no level of this folder",
          "LevelList:2: \"sub/One\" is no level of this folder",
          "LevelList:3: \"..\" is no level of this folder",
          "LevelList:4: \".\" is no level of this folder",
          "LevelList:5: \"C:One\" is no level of this folder",
          "LevelList:6: \"sub\\One\" is no level of this folder"}},
        {"damaged pack file",
         {{"pack", "name\ntitle_en \xff\xfe\nfuture key\ntitle_de Gut\ntitle_fr " +
                       std::string(300, 'a') + "\nauthor \x1b[2J\n"},
          {"LevelList", "One\n"},
          {"One", goodRoom}},
         {"One"},
         {"pack:1: \"name\" has no value; the game skips this line",
          "pack:2: not UTF-8 text; the game skips this line",
          "pack:5: longer than 200 bytes; the game skips this line",
          "pack:6: not UTF-8 text; the game skips this line"}},
        {"pack file is a folder",
         {{"pack/x", ""}, {"LevelList", "One\n"}, {"One", goodRoom}},
         {"One"},
         {"pack: a folder, not a file"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.damage);
        scratchDir player;
        for (const file& f : r.files)
            player.write(std::string("levels/friend/") + f.path, f.content);
        const std::vector<levelPack> packs = listPacks("levels");
        const levelPack* pack = find(packs, "friend");
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->levels, r.levels);
        const std::vector<std::string> said = messages(*pack);
        ASSERT_EQ(said.size(), r.messages.size()) << ::testing::PrintToString(said);
        for (std::size_t i = 0; i < said.size(); ++i)
            EXPECT_EQ(said[i].rfind(r.messages[i], 0), 0u) << said[i];
    }
}

TEST(Packs, TitleFollowsTheLanguageThenStandsIn) {
    scratchDir player;
    player.write("levels/a/pack", "name Caves\ntitle_de H\xc3\xb6hlen\ntitle_en Caves of ice\n");
    player.write("levels/b/pack", "name Caves\n");
    player.write("levels/c/LevelList", "");
    player.write("levels/.hidden/LevelList", "");
    player.write("levels/main/LevelList", "");
    player.write("levels/file", "not a pack");
    const std::vector<levelPack> packs = listPacks("levels/");
    // The campaign first (missing here), then the folders by name; no hidden folder, no file.
    ASSERT_EQ(packs.size(), 5u);
    EXPECT_EQ(packs[0].id, mainPackId);
    EXPECT_EQ(packs[0].runPath("Level1"), "runs/Level1.txt");
    EXPECT_EQ(packs[1].id, "a");
    EXPECT_EQ(packs[1].title(2), L"H\u00f6hlen");
    EXPECT_EQ(packs[1].title(0), L"Caves of ice"); // no French: English
    EXPECT_EQ(packs[2].title(0), L"Caves");        // no titles: the name
    EXPECT_EQ(packs[3].title(1), L"c");            // nothing: the folder
    EXPECT_EQ(packs[2].runPath("One"), "levels/b/runs/One.txt");
    // A player's folder named like the campaign would share its records: refused, said.
    EXPECT_EQ(packs[4].id, "main");
    EXPECT_TRUE(packs[4].levels.empty());
    ASSERT_EQ(packs[4].problems.size(), 1u);
}

TEST(Packs, MyLevelsIsMadeOnceAndGrowsByName) {
    scratchDir player;
    const std::string folder = myLevelsFolder("levels");
    EXPECT_EQ(folder, "levels/my-levels/");
    EXPECT_EQ(player.read("levels/my-levels/LevelList"), "");
    const levelPack made = listPacks("levels")[1];
    EXPECT_EQ(made.id, myLevelsPackId);
    EXPECT_EQ(made.title(0), L"Mes niveaux");
    EXPECT_EQ(made.title(1), L"My levels");
    EXPECT_EQ(made.title(2), L"Meine Level");
    EXPECT_TRUE(made.problems.empty()) << ::testing::PrintToString(messages(made));

    std::string why;
    player.write("levels/my-levels/Room", goodRoom);
    ASSERT_TRUE(addToLevelList(folder, "Room", why)) << why;
    ASSERT_TRUE(addToLevelList("levels/my-levels", "Room", why)) << why; // already there
    player.write("levels/my-levels/LevelList", "Room"); // edited by hand, no last line feed
    ASSERT_TRUE(addToLevelList(folder, "Hall 2", why)) << why;
    EXPECT_EQ(player.read("levels/my-levels/LevelList"), "Room\nHall 2\n");
    for (const char* refused : {"../Room", "a/b", "", ".."}) {
        EXPECT_FALSE(addToLevelList(folder, refused, why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(player.read("levels/my-levels/LevelList"), "Room\nHall 2\n");

    // Made again, it keeps what the player has.
    player.write("levels/my-levels/pack", "name Mine\n");
    EXPECT_EQ(myLevelsFolder("levels/"), folder);
    EXPECT_EQ(player.read("levels/my-levels/pack"), "name Mine\n");
    EXPECT_EQ(player.read("levels/my-levels/LevelList"), "Room\nHall 2\n");
}

// "Send the folder to a friend": the pack folder copied as it is into another player's levels
// folder is listed there whole, its levels and runs read from the friend's copy.
TEST(Packs, PackCopiedToAnotherPlayerIsListed) {
    scratchDir machines;
    machines.write("ann/levels/towers/pack", "name Towers\ntitle_en Towers\nauthor Ann\n");
    machines.write("ann/levels/towers/LevelList", "Up\nDown\n");
    machines.write("ann/levels/towers/Up", goodRoom);
    machines.write("ann/levels/towers/Down", goodRoom);
    machines.write("ann/levels/towers/runs/Up.txt", "40 Right\n");
    fs::create_directories("bob/levels");
    fs::copy("ann/levels/towers", "bob/levels/towers", fs::copy_options::recursive);

    const std::vector<levelPack> packs = listPacks("bob/levels");
    const levelPack* towers = find(packs, "towers");
    ASSERT_NE(towers, nullptr);
    EXPECT_TRUE(towers->problems.empty()) << ::testing::PrintToString(messages(*towers));
    EXPECT_EQ(towers->levels, (std::vector<std::string>{"Up", "Down"}));
    EXPECT_EQ(towers->title(1), L"Towers");
    EXPECT_EQ(towers->author, "Ann");
    EXPECT_EQ(towers->levelPath("Up"), "bob/levels/towers/Up");
    EXPECT_TRUE(fs::is_regular_file(towers->runPath("Up")));
}

} // namespace
