/*
 * Tests what helps the player around play: which halls are unlocked, the halls screen driven by
 * scripted keys and clicks, the records a play session keeps, and the replay of a level's solution
 * run. Each fixture test reuses the registry's window and owns a backgroundMusic for the loops it
 * calls. scriptedInput supplies events frame by frame, and levelScreen, levelLoop and showSolution
 * read them and report how they ended.
 */
#include "app/game.h"
#include "level_harness.h"
#include "save/records.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "test_support.h"
#include "ui/levelScreen.h"
#include "ui/solution.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using K = sf::Keyboard;

// A hall is open when its index is at most the reached index: 4 of 5 and 5 of 5 open, 6 of 5 does
// not.
TEST(LevelLock, AHallOpensOnceReached) {
    struct Case {
        std::size_t index, reached;
        bool open;
    } cases[] = {
        {0, 0, true},  {1, 0, false},  {5, 5, true},   {4, 5, true},
        {6, 5, false}, {25, 26, true}, {25, 99, true}, {26, 25, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelUnlocked(c.index, c.reached), c.open) << c.index << " of " << c.reached;
}

class Comfort : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window lives on in the registry across tests, so it is created only when no earlier
        // test left it open.
        if (!registry().screen.isOpen())
            createWindow(sf::Style::Close);
    }
    backgroundMusic music;
};

// The halls screen by keys and mouse: locked tiles refuse, Continue plays the reached hall.
TEST_F(Comfort, TheHallsScreenPlaysOnlyReachedHalls) {
    const std::vector<std::string> levels = {"lvl/A", "lvl/B", "lvl/C", "lvl/D"};
    const recordStore records("sav/none-such");
    // Centre of tile i in the first row: the left margin plus i tile-and-gap widths plus half a
    // tile across, and the row's top plus half a tile down.
    const auto tileCentre = [](int i) {
        return sf::Vector2i(static_cast<int>(levelLayout::tilesLeft +
                                             i * (levelLayout::tileWidth + levelLayout::gapX) +
                                             levelLayout::tileWidth / 2),
                            static_cast<int>(levelLayout::tilesTop + levelLayout::tileHeight / 2));
    };
    // One frame's events: the pointer moves onto the point before the button goes down there.
    const auto click = [](sf::Vector2i at) {
        return std::vector<sf::Event>{input::mouseMoved(at.x, at.y),
                                      input::mouseButtonPressed(at.x, at.y)};
    };
    struct Case {
        const char* name;
        std::size_t reached;
        // One inner list per frame; each frame holds no key and carries that list's events.
        std::vector<std::vector<sf::Event>> frames;
        levelScreenEnd end;
        std::size_t index;
    } cases[] = {
        {"Enter plays on", 2, {{input::keyPressed(K::Return)}}, levelScreenEnd::play, 2},
        {"an earlier hall by the keys",
         2,
         // From Continue, Left goes to the last tile, then back along the row.
         {{input::keyPressed(K::Left), input::keyPressed(K::Left), input::keyPressed(K::Left),
           input::keyPressed(K::Space)}},
         levelScreenEnd::play,
         1},
        {"a locked hall refuses a click",
         1,
         {click(tileCentre(3)), click(tileCentre(0))},
         levelScreenEnd::play,
         0},
        {"every hall once the campaign is done",
         4,
         {click(tileCentre(3))},
         levelScreenEnd::play,
         3},
        {"Escape goes back", 2, {{input::keyPressed(K::Escape)}}, levelScreenEnd::back, 0},
        {"the close button", 2, {{input::closed()}}, levelScreenEnd::closed, 0},
    };
    for (const Case& c : cases) {
        scriptedInput script;
        for (const auto& events : c.frames)
            script.hold({}, 1, events);
        // reached marks the Continue hall. With 1, tile 3 refuses its click and tile 0 then plays.
        // With 4, the size of the list, every tile opens.
        const levelChoice choice =
            levelScreen(registry().screen, levels, c.reached, records, "Ann");
        EXPECT_EQ(choice.end, c.end) << c.name;
        EXPECT_EQ(choice.index, c.index) << c.name;
    }
}

// A session that keeps its records in memory, as the game keeps them in sav/records.
struct memorySession {
    std::map<std::string, levelRecord> records;
    std::vector<attemptEnd> ends;
    // The lambdas capture this, so the memorySession must outlive the returned session and stay in
    // place. The first counts each attempt and adds a death on died. On completion it marks the
    // level done and sets bestFrames to that attempt's frame count. The second returns the level's
    // record and inserts an empty one for an unseen level.
    levelSession session() {
        return {[this](const std::string& level, attemptEnd end, int frames) {
                    levelRecord& r = records[level];
                    ++r.attempts;
                    r.deaths += end == attemptEnd::died;
                    if (end == attemptEnd::completed) {
                        r.completed = true;
                        r.bestFrames = frames;
                    }
                    ends.push_back(end);
                },
                [this](const std::string& level) { return records[level]; },
                {}};
    }
};

TEST_F(Comfort, RecordsFollowADeathAndACompletion) {
    scratchDir dir;
    // No hero: the attempt ends as a death after 31 frames; then a level the hero falls through
    // to its exit.
    dir.write("lvl/empty", "");
    dir.write("lvl/fall", "v 0 0 640 480\nb 0 440 640 40\nh 300 100\ne 0 400 640 40\n");
    memorySession kept;
    const levelSession session = kept.session();
    {
        scriptedInput script;
        // With no hero the attempt ends as a death after 31 idle frames. Escape then opens the
        // pause menu, and Up then Return choose the entry that quits; that attempt is recorded as
        // left.
        script.idle(31);
        script.hold({K::Escape});
        script.hold({}, 1, {input::keyPressed(K::Up)});
        script.hold({}, 1, {input::keyPressed(K::Return)});
        std::uint32_t index = 0;
        EXPECT_EQ(levelLoop(
                      registry().screen, {"lvl/empty"}, index, music, [](std::uint32_t) {}, nullptr,
                      &session),
                  loopEnd::quit);
    }
    EXPECT_EQ(kept.ends, (std::vector<attemptEnd>{attemptEnd::died, attemptEnd::left}));
    // Records are keyed by the level's name without its lvl/ folder.
    EXPECT_EQ(kept.records["empty"].deaths, 1);
    {
        scriptedInput script;
        // A hundred and twenty frames give the falling hero time to reach the exit, and a list of
        // one level then ends as listFinished.
        script.idle(120);
        std::uint32_t index = 0;
        EXPECT_EQ(levelLoop(
                      registry().screen, {"lvl/fall"}, index, music, [](std::uint32_t) {}, nullptr,
                      &session),
                  loopEnd::listFinished);
    }
    EXPECT_TRUE(kept.records["fall"].completed);
    // The bounds hold the completing attempt's frame count to the length of the fall.
    EXPECT_GT(kept.records["fall"].bestFrames, 10);
    EXPECT_LT(kept.records["fall"].bestFrames, 40);
}

// The shipped first level's own run, played as the pause menu's "Show me" plays it.
TEST_F(Comfort, ShowMeReplaysTheLevelToItsExit) {
    ASSERT_TRUE(hasSolution("Level1"));
    EXPECT_FALSE(hasSolution("NoSuchLevel"));
    {
        // No events are scripted, so the run alone carries the hero to the exit.
        scriptedInput script; // the player does nothing
        EXPECT_EQ(showSolution(registry().screen, "lvl/Level1", solutionRunPath("Level1"), music),
                  solutionEnd::reachedExit);
    }
    {
        scriptedInput script;
        script.idle(20);
        script.hold({}, 1, {input::keyPressed(K::Escape)});
        EXPECT_EQ(showSolution(registry().screen, "lvl/Level1", solutionRunPath("Level1"), music),
                  solutionEnd::stopped);
        // Escape after 20 frames stops the replay, and no scripted frame is left over: the replay
        // reads the player's input on every frame it shows.
        EXPECT_EQ(script.source.remaining(), 0u);
    }
    scratchDir dir;
    // showSolution returns unreadable for a run file it cannot parse.
    dir.write("runs/bad.txt", "x Up\n");
    scriptedInput script;
    EXPECT_EQ(showSolution(registry().screen, "lvl/none", "runs/bad.txt", music),
              solutionEnd::unreadable);
}

// Offered after five attempts only; the level then starts again for the player.
TEST_F(Comfort, ThePauseMenuOffersShowMeAfterFiveAttempts) {
    scratchDir dir;
    dir.write("lvl/fall", "v 0 0 640 480\nb 0 440 640 40\nh 300 100\ne 0 400 640 40\n");
    dir.write("runs/fall.txt", "40 -\n");
    // With 4 attempts recorded, the third pause entry is Halls and the loop ends as levels. With 5
    // it is Show me; after the replay the player plays on and falls to the exit within the 200
    // idle frames.
    for (int attempts : {4, 5}) {
        memorySession kept;
        kept.records["fall"].attempts = attempts;
        const levelSession session = kept.session();
        scriptedInput script;
        script.hold({K::Escape});
        // Continue, Restart, then Show me when it is offered (else Halls).
        script.hold({}, 1, {input::keyPressed(K::Down)});
        script.hold({}, 1, {input::keyPressed(K::Down)});
        script.hold({}, 1, {input::keyPressed(K::Return)});
        script.idle(200);
        std::uint32_t index = 0;
        const loopEnd end = levelLoop(
            registry().screen, {"lvl/fall"}, index, music, [](std::uint32_t) {}, nullptr, &session);
        if (attempts == 4) {
            EXPECT_EQ(end, loopEnd::levels);
            continue;
        }
        EXPECT_EQ(end, loopEnd::listFinished);
        // Watching the solution is no attempt of the player's.
        EXPECT_EQ(kept.ends, (std::vector<attemptEnd>{attemptEnd::completed}));
    }
}

} // namespace
