/*
 * Tests the per-frame level step and the level loop by feeding scripted input, where each queued
 * frame holds a set of keys and a list of events that one step consumes. The cases check that a
 * level with no heroes restarts on its 31st frame, and how held keys and events map to quit,
 * restart and pause. They also check that a held Escape asks for the pause only on its first
 * frame. Unplayable paths end the loop with a reason printed to stderr before any input is read.
 * The LevelLoop fixture opens a window only when none is open, because levelLoop is handed
 * registry().screen.
 */
#include "app/game.h"
#include "level/level.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelStep, LevelWithoutHeroesRestartsOnThe31stFrame) {
    scriptedInput script;
    level lvl;
    lvl.loadFromFile("lvl/none");
    for (int frame = 1; frame <= 30; ++frame) {
        lvl.step();
        ASSERT_FALSE(lvl.restart) << "frame " << frame;
    }
    // The 31st step is the first to set restart, and both counters read 31, so every frame without
    // a hero counts as dead.
    lvl.step();
    EXPECT_TRUE(lvl.restart);
    EXPECT_EQ(lvl.deadFrames, 31);
    EXPECT_EQ(lvl.frameCount, 31);
    EXPECT_FALSE(lvl.quit);
}

// Pause and restart follow keys held on the frame, not key events: an Escape press event alone
// asks for nothing, while a close event quits.
TEST(LevelStep, GlobalKeysAndWindowClose) {
    struct Case {
        const char* name;
        std::initializer_list<sf::Keyboard::Key> held;
        std::vector<sf::Event> events;
        bool quit, restart, pause;
    } cases[] = {
        {"escape held asks for the pause", {sf::Keyboard::Escape}, {}, false, false, true},
        {"close event", {}, {input::closed()}, true, false, false},
        {"R held", {sf::Keyboard::R}, {}, false, true, false},
        {"escape event without the key held",
         {},
         {input::keyPressed(sf::Keyboard::Escape)},
         false,
         false,
         false},
        {"other keys", {sf::Keyboard::A, sf::Keyboard::Space}, {}, false, false, false},
    };
    // Each case gets a fresh script and level, so flags set by one case cannot carry into the
    // next.
    for (const Case& c : cases) {
        scriptedInput script;
        script.hold(c.held, 1, c.events);
        level lvl;
        lvl.loadFromFile("lvl/none");
        lvl.step();
        EXPECT_EQ(lvl.quit, c.quit) << c.name;
        EXPECT_EQ(lvl.restart, c.restart) << c.name;
        EXPECT_EQ(lvl.pauseRequested, c.pause) << c.name;
    }
}

// Escape held for many frames, as a player's finger does, asks once; a new press asks again.
TEST(LevelStep, AHeldEscapeAsksForOnePause) {
    // Escape is held on frames 1 to 5, nothing on frame 6, and Escape again on frame 7, so
    // requests are expected only on frames 1 and 7.
    scriptedInput script;
    script.hold({sf::Keyboard::Escape}, 5);
    script.idle();
    script.hold({sf::Keyboard::Escape});
    level lvl;
    lvl.loadFromFile("lvl/none");
    std::vector<int> asked;
    for (int frame = 1; frame <= 7; ++frame) {
        lvl.step();
        if (lvl.pauseRequested)
            asked.push_back(frame);
        // Clearing the flag after each step means a frame is recorded only when that step itself
        // raised it.
        lvl.pauseRequested = false;
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 7}));
}

// A pushed frame's events are polled until the queue is empty, and the next failed poll moves to
// the following frame's held keys. Here the two events come out, then one false poll, with Up
// held; another false poll switches to Left.
TEST(ScriptedInput, OneFramePerDrainedEventQueue) {
    input::scriptedSource source;
    source.push({{input::closed(), input::keyPressed(sf::Keyboard::A)}, {sf::Keyboard::Up}});
    source.push({{}, {sf::Keyboard::Left}});
    sf::Event event;
    ASSERT_TRUE(source.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::Closed);
    ASSERT_TRUE(source.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::KeyPressed);
    EXPECT_FALSE(source.pollEvent(event));
    EXPECT_TRUE(source.isKeyDown(sf::Keyboard::Up));
    EXPECT_FALSE(source.pollEvent(event));
    EXPECT_TRUE(source.isKeyDown(sf::Keyboard::Left));
    EXPECT_FALSE(source.isKeyDown(sf::Keyboard::Up));
    EXPECT_FALSE(source.pollEvent(event));
    EXPECT_FALSE(source.isKeyDown(sf::Keyboard::Left)); // past the script: nothing held
}

class LevelLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!registry().screen.isOpen())
            createWindow(sf::Style::Close);
    }
    backgroundMusic music;
};

TEST_F(LevelLoop, EmptyListReturnsAtOnce) {
    scriptedInput script;
    std::uint32_t index = 0;
    int stored = 0;
    // With an empty list the loop ends at once, leaving index at 0 and never calling the store
    // callback.
    EXPECT_EQ(levelLoop(registry().screen, {}, index, music, [&](std::uint32_t) { ++stored; }),
              loopEnd::listFinished);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(stored, 0);
}

TEST_F(LevelLoop, RestartReplaysTheLevelAndThePauseMenuQuits) {
    scratchDir dir;
    dir.write("lvl/A", ""); // no hero: the level restarts
    scriptedInput script;
    // 31 empty frames restart the level; the next attempt pauses on Escape, and the menu's last
    // item, one up from the first, quits.
    script.idle(31);
    script.hold({sf::Keyboard::Escape});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Up)});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Return)});
    std::uint32_t index = 0;
    int stored = 0;
    EXPECT_EQ(levelLoop(registry().screen, {"lvl/A", "lvl/B"}, index, music,
                        [&](std::uint32_t) { ++stored; }),
              loopEnd::quit);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(script.source.remaining(), 0u);
    // The window is back on its default view for whatever comes next.
    EXPECT_EQ(registry().screen.getView().getCenter(),
              registry().screen.getDefaultView().getCenter());
}

// Said once, naming the file, and the loop hands back to the caller without playing a frame.
TEST_F(LevelLoop, ALevelThatCannotBeOpenedEndsTheLoopWithItsReason) {
    scratchDir dir;
    dir.write("lvl/A", "");
    dir.write("lvl/sub/x", "");
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {"lvl/Missing", "lvl/Missing: no such file"},
        {"lvl/sub", "lvl/sub: a folder, not a file"},
        {"lvl/../lvl/A", "names \"../lvl/A\", which is no file inside lvl/"},
        {"lvl//etc/passwd", "names \"/etc/passwd\""},
        {"lvl/", "names \"\""},
    };
    for (const Case& c : cases) {
        scriptedInput script;
        script.idle(5);
        std::uint32_t index = 0;
        std::string problem;
        // Capturing stderr checks that the reason is printed once and matches problem exactly,
        // plus a newline.
        testing::internal::CaptureStderr();
        EXPECT_EQ(levelLoop(
                      registry().screen, {c.path}, index, music, [](std::uint32_t) {}, &problem),
                  loopEnd::unplayable);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_EQ(said, problem + "\n");
        EXPECT_EQ(index, 0u);
        // All 5 idle frames are left unread, so the loop returned before stepping any frame.
        EXPECT_EQ(script.source.remaining(), 5u) << c.path;
    }
}

TEST_F(LevelLoop, IndexBeyondTheListPlaysNothing) {
    scriptedInput script;
    // Cast to uint32, -1 becomes 4294967295, which lies past the one-entry list, so nothing is
    // played.
    std::uint32_t index = static_cast<std::uint32_t>(-1); // an unknown profile reads as -1
    EXPECT_EQ(levelLoop(registry().screen, {"lvl/A"}, index, music, [](std::uint32_t) {}),
              loopEnd::listFinished);
}

} // namespace
