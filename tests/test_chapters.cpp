/*
 * Tests how chapter lines are matched against a fixed list of five level paths, how each level
 * finds its chapter, and how the lvl/chapters file is loaded from the working directory.
 * parseChapters keeps the good lines and reports broken ones through its problem string, chapterOf
 * maps a level index to its chapter, and loadChapters reads the file and hands its text on in the
 * same way.
 */
#include "level/chapters.h"
#include "level/parsing.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A chapter line names a level by its last path part: Level1 is index 0, LevelPush 2 and
// LevelShield 3, as the expected firsts below show.
const std::vector<std::string> levels = {"lvl/Level1", "lvl/Level2", "lvl/LevelPush",
                                         "lvl/LevelShield", "lvl/LevelEnd"};

// One expected chapter: its key and the index in levels of its first level.
struct named {
    std::string key;
    std::size_t first;
    bool operator==(const chapter& c) const { return c.key == key && c.first == first; }
};

// The ASSERT on the count ends the helper before the loop could index past got.
void expectChapters(const std::vector<chapter>& got, const std::vector<named>& want,
                    const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(want[i] == got[i]) << what << ": chapter " << i << " is " << got[i].key;
}

TEST(Chapters, ReadFromTheirFileAndBrokenLinesLeftOut) {
    // Chapters must start at strictly rising indices. A line naming an earlier level or the same
    // level is left out, as is a level missing from the list or a line that is not exactly two
    // words.
    struct Case {
        const char* what;
        std::string text;
        std::vector<named> chapters;
        bool problem;
    } cases[] = {
        {"the campaign's own",
         "# comment\nchapterHall Level1\nchapterStones LevelPush\n",
         {{"chapterHall", 0}, {"chapterStones", 2}},
         false},
        {"Windows line ends and blank lines",
         "chapterHall Level1\r\n\r\n  \nchapterLight LevelShield\r\n",
         {{"chapterHall", 0}, {"chapterLight", 3}},
         false},
        {"a chapter after the first level",
         "chapterStones LevelPush\n",
         {{"chapterStones", 2}},
         false},
        {"a level the list lacks",
         "chapterHall Level1\nchapterAir LevelNone\n",
         {{"chapterHall", 0}},
         true},
        {"out of order",
         "chapterLight LevelShield\nchapterStones LevelPush\n",
         {{"chapterLight", 3}},
         true},
        {"the same level twice",
         "chapterHall Level1\nchapterAgain Level1\n",
         {{"chapterHall", 0}},
         true},
        {"a key alone, three words", "chapterHall\nchapterHall Level1 Level2\n", {}, true},
        {"garbage", std::string("\xff\0\x01 \n", 5), {}, true},
    };
    for (const Case& c : cases) {
        std::string problem;
        expectChapters(parseChapters(c.text, levels, "lvl/chapters", problem), c.chapters, c.what);
        // A broken line must fill problem, and each report cites the name passed in, followed by
        // "line".
        EXPECT_EQ(!problem.empty(), c.problem) << c.what << ": " << problem;
        if (c.problem) {
            EXPECT_NE(problem.find("lvl/chapters line "), std::string::npos) << c.what;
        }
    }
}

TEST(Chapters, EachLevelBelongsToTheLastChapterStartedBeforeIt) {
    std::string problem;
    const std::vector<chapter> chapters =
        parseChapters("chapterStones Level2\nchapterLight LevelShield\n", levels, "c", problem);
    // chapterStones starts at 1 and chapterLight at 3, so level 0 comes before any chapter and has
    // none, level 2 falls to Stones and level 4 to Light.
    const char* expected[] = {nullptr, "chapterStones", "chapterStones", "chapterLight",
                              "chapterLight"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const chapter* c = chapterOf(chapters, i);
        EXPECT_EQ(c ? c->key : "none", expected[i] ? expected[i] : "none") << i;
    }
    EXPECT_EQ(chapterOf({}, 0), nullptr);
}

TEST(Chapters, AMissingFileIsNoChaptersAndAFolderIsSaid) {
    scratchDir dir;
    std::string problem;
    // No file at all is silent: no chapters and no problem.
    EXPECT_TRUE(loadChapters(levels, problem).empty());
    EXPECT_EQ(problem, "");
    // A directory in the file's place gives no chapters and a problem naming the path.
    std::filesystem::create_directories("lvl/chapters");
    EXPECT_TRUE(loadChapters(levels, problem).empty());
    EXPECT_NE(problem.find("lvl/chapters"), std::string::npos);
    std::filesystem::remove("lvl/chapters");
    dir.write("lvl/chapters", "chapterHall Level1\n");
    problem.clear();
    expectChapters(loadChapters(levels, problem), {{"chapterHall", 0}}, "from the file");
    EXPECT_EQ(problem, "");
}

// Every chapter of the shipped campaign starts at a level of its list, the first at the first.
TEST(Chapters, TheShippedChaptersMatchTheLevelList) {
    std::string problem;
    const std::vector<chapter> chapters = loadChapters(levelListLoader(), problem);
    EXPECT_EQ(problem, "");
    ASSERT_FALSE(chapters.empty());
    EXPECT_EQ(chapters.front().first, 0u);
}

} // namespace
