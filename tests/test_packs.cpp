#include "app/game.h"
#include "level/packs.h"
#include "level/runFile.h"
#include "save/records.h"
#include "shell/display.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "test_support.h"
#include "ui/levelScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        // "Show me" would have nothing to play; the level itself plays.
        {"broken run",
         {{"LevelList", "One\n"}, {"One", goodRoom}, {"runs/One.txt", "ten Right\n"}},
         {"One"},
         {"runs/One.txt:1: "}},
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

// The campaign as its pack: nothing wrong, a title in each language, and every line of its
// chapters file used (a chapter naming a level the list lacks, or out of order, is a typo).
TEST(ShippedLevels, CampaignPackHasTitlesAndWholeChapters) {
    const levelPack campaign = listPacks("no-player-levels")[0];
    EXPECT_TRUE(campaign.problems.empty()) << ::testing::PrintToString(messages(campaign));
    for (int language = 0; language < packLanguages; ++language)
        EXPECT_FALSE(campaign.titles[language].empty()) << language;
    std::size_t lines = 0;
    std::ifstream file(chaptersPath);
    for (std::string line; std::getline(file, line);)
        lines += !line.empty() && line[0] != '#';
    const std::vector<packChapter> chapters = readChapters(chaptersPath, campaign.levels);
    ASSERT_GT(lines, 1u);
    EXPECT_EQ(chapters.size(), lines);
    EXPECT_FALSE(chapters.front().key.empty()) << "the first level opens no chapter";
    // Every level shows an expert's time: the frames of its recorded run.
    for (const std::string& level : campaign.levels) {
        std::string error;
        const auto par = campaign.parFrames.find(level);
        ASSERT_NE(par, campaign.parFrames.end()) << level;
        EXPECT_EQ(par->second, run::read(campaign.runPath(level), error).size()) << level;
    }
}

// A chapter runs from its first level to the next chapter's; lines that would break that order are
// skipped, and levels before the first chapter make one without a name.
TEST(Packs, ChaptersFollowTheListAndSkipBadLines) {
    scratchDir dir;
    const std::vector<std::string> levels = {"A", "B", "C", "D", "E"};
    struct row {
        const char* file;
        std::vector<std::wstring> keys;
        std::vector<std::size_t> firsts, counts;
    };
    const row rows[] = {
        {"# comment\nchapterOne A\nchapterTwo C\r\n",
         {L"chapterOne", L"chapterTwo"},
         {0, 2},
         {2, 3}},
        {"chapterTwo C\n", {L"", L"chapterTwo"}, {0, 2}, {2, 3}},
        {"one A\nmissing Z\nback A\ntwo D\nearlier B\nthree words here\nfour\n",
         {L"one", L"two"},
         {0, 3},
         {3, 2}},
        {"", {L""}, {0}, {5}},
        {"\x1b[2J A\n", {L""}, {0}, {5}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        dir.write("chapters", r.file);
        const std::vector<packChapter> chapters = readChapters("chapters", levels);
        ASSERT_EQ(chapters.size(), r.keys.size());
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            EXPECT_EQ(chapters[i].key, r.keys[i]);
            EXPECT_EQ(chapters[i].first, r.firsts[i]);
            EXPECT_EQ(chapters[i].count, r.counts[i]);
        }
    }
    EXPECT_EQ(readChapters("none-such", levels).size(), 1u);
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

    // Ann's "My levels" as the editor made it, put under a name of Bob's beside his own: each
    // shows for what it is.
    // Windows finds no folder by a name ending in a separator, so the copy names it without.
    const fs::path annsOwn = fs::path(myLevelsFolder("ann/levels")).parent_path();
    fs::copy(annsOwn, "bob/levels/from-ann", fs::copy_options::recursive);
    myLevelsFolder("bob/levels");
    const std::vector<levelPack> withMine = listPacks("bob/levels");
    for (int language = 0; language < packLanguages; ++language) {
        EXPECT_EQ(find(withMine, "from-ann")->title(language), L"from-ann");
        EXPECT_NE(find(withMine, myLevelsPackId)->title(language), L"from-ann");
    }
    EXPECT_EQ(find(withMine, myLevelsPackId)->title(1), L"My levels");
}

} // namespace

namespace {

using K = sf::Keyboard;

// A level of a player's pack opens once the one before it is completed, whatever else the
// profile did; the first is always open.
TEST(LevelLock, APackLevelOpensOnceTheOneBeforeIsCompleted) {
    scratchDir dir;
    levelPack pack;
    pack.id = "towers";
    pack.levels = {"Up", "Down", "Across", "Last"};
    recordStore records("records");
    records.noteAttempt("Ann", packRecordName("towers", "Up"), attemptEnd::completed, 100);
    records.noteAttempt("Ann", packRecordName("towers", "Down"), attemptEnd::died, 100);
    // The same names in the campaign or another pack open nothing here.
    records.noteAttempt("Ann", packRecordName("main", "Down"), attemptEnd::completed, 100);
    records.noteAttempt("Ann", packRecordName("caves", "Down"), attemptEnd::completed, 100);
    records.noteAttempt("Bob", packRecordName("towers", "Across"), attemptEnd::completed, 100);
    const bool open[] = {true, true, false, false};
    for (std::size_t i = 0; i < std::size(open); ++i)
        EXPECT_EQ(packLevelUnlocked(i, pack, records, "Ann"), open[i]) << pack.levels[i];
    EXPECT_TRUE(packLevelUnlocked(0, pack, records, "Nobody"));
    EXPECT_FALSE(packLevelUnlocked(1, pack, records, "Nobody"));
    EXPECT_FALSE(packLevelUnlocked(4, pack, records, "Ann"));
}

class PackScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!registry().screen.isOpen())
            createWindow(sf::Style::Close);
    }
};

sf::Vector2i tileCentre(int i) {
    using namespace levelLayout;
    return {static_cast<int>(tilesLeft + i * (tileWidth + gapX) + tileWidth / 2),
            static_cast<int>(tilesTop + tileHeight / 2)};
}

std::vector<sf::Event> click(sf::Vector2i at) {
    return {input::mouseMoved(at.x, at.y), input::mouseButtonPressed(at.x, at.y)};
}

std::vector<sf::Event> press(std::initializer_list<K::Key> keys) {
    std::vector<sf::Event> events;
    for (K::Key k : keys)
        events.push_back(input::keyPressed(k));
    return events;
}

// The packs on the level screen by keys and mouse: turning to a pack, its Continue, its locked
// levels refused.
TEST_F(PackScreen, PicksALevelOfAnyPack) {
    scratchDir dir;
    levelPack campaign, towers;
    campaign.id = mainPackId;
    campaign.levels = {"A", "B", "C", "D"};
    towers.id = "towers";
    towers.levels = {"Up", "Down", "Across"};
    recordStore records("records");
    records.noteAttempt("Ann", packRecordName("towers", "Up"), attemptEnd::completed, 100);
    const std::vector<levelPack> packs = {campaign, towers};
    struct Case {
        const char* name;
        std::size_t start;
        std::vector<std::vector<sf::Event>> frames;
        levelChoice expected;
    } cases[] = {
        {"Continue plays the campaign's reached hall",
         0,
         {press({K::Return})},
         {levelScreenEnd::play, 0, 1}},
        {"Page Down turns to the next pack, whose Continue plays its first open level",
         0,
         {press({K::PageDown}), press({K::Down, K::Down, K::Down, K::Return})},
         {levelScreenEnd::play, 1, 1}},
        {"up to the pack's band, turned, down into the tiles; a locked level refuses",
         0,
         {press({K::Up, K::Up, K::Right, K::Space}),
          press({K::Right, K::Right, K::Space, K::Left, K::Space})},
         {levelScreenEnd::play, 1, 1}},
        {"the band's arrow and a tile by the mouse",
         0,
         {click({display::pictureWidth - 10, 30}), click(tileCentre(2)), click(tileCentre(0))},
         {levelScreenEnd::play, 1, 0}},
        {"Escape goes back, naming the pack shown",
         1,
         {press({K::Escape})},
         {levelScreenEnd::back, 1, 0}},
    };
    for (const Case& c : cases) {
        scriptedInput script;
        for (const auto& events : c.frames)
            script.hold({}, 1, events);
        const levelChoice choice =
            levelScreen(registry().screen, packs, c.start, 1, records, "Ann");
        EXPECT_EQ(choice.end, c.expected.end) << c.name;
        EXPECT_EQ(choice.pack, c.expected.pack) << c.name;
        EXPECT_EQ(choice.index, c.expected.index) << c.name;
    }
}

// A level of a player's pack plays from the pack's folder, outside the campaign's lvl/, and its
// attempts reach the session under its own name.
TEST_F(PackScreen, APackLevelPlaysFromItsFolder) {
    scratchDir dir;
    dir.write("levels/towers/Fall", "v 0 0 640 480\nb 0 440 640 40\nh 300 100\ne 0 400 640 40\n");
    backgroundMusic music;
    std::vector<std::string> ended;
    const levelSession session = {
        [&](const std::string& level, attemptEnd, int) { ended.push_back(level); },
        [](const std::string&) { return levelRecord(); },
        [](const std::string& level) { return "levels/towers/runs/" + level + ".txt"; }};
    scriptedInput script;
    script.idle(120);
    std::uint32_t index = 0;
    std::string problem;
    EXPECT_EQ(levelLoop(
                  registry().screen, {"levels/towers/Fall"}, index, music, [](std::uint32_t) {},
                  &problem, &session),
              loopEnd::listFinished)
        << problem;
    EXPECT_EQ(ended, std::vector<std::string>{"Fall"});
}

} // namespace
