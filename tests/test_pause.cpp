#include "app/game.h"
#include "level/level.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "state_hash.h"
#include "test_support.h"
#include "ui/pauseMenu.h"

#include <gtest/gtest.h>

namespace {

class Pause : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!registry().screen.isOpen())
            createWindow(sf::Style::Close);
        // The hero falls onto the exit in its first twenty-odd frames.
        dir.write("lvl/fall", "v 0 0 640 480\nb 0 440 640 40\nh 300 100\ne 0 400 640 40\n");
    }

    // Frames of the script left when the level was completed.
    std::size_t framesLeftAtCompletion(const scriptedInput& script) {
        std::size_t left = 0;
        std::uint32_t index = 0;
        const loopEnd end = levelLoop(registry().screen, {"lvl/fall"}, index, music,
                                      [&](std::uint32_t) { left = script.source.remaining(); });
        EXPECT_EQ(end, loopEnd::listFinished);
        EXPECT_EQ(index, 1u);
        return left;
    }

    scratchDir dir;
    backgroundMusic music;
};

constexpr int pausedFrames = 40;
constexpr int scriptFrames = 120;

TEST_F(Pause, NoStepWhileTheWindowHasNoFocus) {
    std::size_t unpaused = 0;
    {
        scriptedInput script;
        script.idle(scriptFrames);
        unpaused = framesLeftAtCompletion(script);
    }
    // Unpaused, the level ends within the frames that the other run spends paused.
    ASSERT_GT(unpaused, static_cast<std::size_t>(scriptFrames - pausedFrames));

    // The focus goes in the first frame and comes back `pausedFrames` frames later: the level
    // stands still all that time and then goes on where it was.
    scriptedInput script;
    script.hold({}, 1, {input::focusLost()});
    script.idle(pausedFrames - 1);
    script.hold({}, 1, {input::focusGained()});
    script.idle(scriptFrames - pausedFrames - 1);
    EXPECT_EQ(framesLeftAtCompletion(script), unpaused - pausedFrames);
    EXPECT_EQ(music.loudness, 1.0f);
}

TEST_F(Pause, ClosingTheWindowWhilePausedQuits) {
    scriptedInput script;
    script.hold({}, 1, {input::focusLost()});
    script.idle(5);
    script.hold({}, 1, {input::closed()});
    std::uint32_t index = 0;
    EXPECT_EQ(levelLoop(registry().screen, {"lvl/fall"}, index, music, [](std::uint32_t) {}),
              loopEnd::quit);
    EXPECT_EQ(index, 0u);
}

// Escape opens the menu after the frame it was pressed in; Escape in the menu goes on from that
// same frame: the level ends exactly as many frames later as the menu was open.
TEST_F(Pause, EscapeOpensTheMenuAndEscapeGoesOnFromTheSameFrame) {
    std::size_t unpaused = 0;
    {
        scriptedInput script;
        script.idle(scriptFrames);
        unpaused = framesLeftAtCompletion(script);
    }
    constexpr int menuFrames = 30;
    scriptedInput script;
    script.idle(3);
    script.hold({sf::Keyboard::Escape}, 2); // still down in the menu's first frame
    script.idle(menuFrames - 2);
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    script.hold({sf::Keyboard::Escape}, 2); // the closing press, still held: no second pause
    script.idle(scriptFrames - menuFrames - 6);
    EXPECT_EQ(framesLeftAtCompletion(script), unpaused - menuFrames);
    EXPECT_EQ(music.loudness, 1.0f);
}

TEST_F(Pause, TheMenuLeavesTheLevelAsItWas) {
    scriptedInput script;
    script.idle(6);
    level lvl;
    lvl.loadFromFile("lvl/fall");
    for (int i = 0; i < 6; ++i)
        lvl.step();
    lvl.draw(registry().screen);
    const std::uint64_t before = fullHash(lvl);
    script.idle(20);
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    EXPECT_EQ(pauseMenu(registry().screen, lvl, music, {pauseChoice::resume, pauseChoice::quit}),
              pauseChoice::resume);
    EXPECT_EQ(fullHash(lvl), before);
    EXPECT_EQ(lvl.frameCount, 6);
}

// Each item by keys, mouse or the gamepad's face buttons (Space), and what the loop does then.
TEST_F(Pause, EveryChoiceOfTheMenu) {
    using K = sf::Keyboard;
    const auto press = [](K::Key k) { return input::keyPressed(k); };
    // The centre of band n.
    const auto band = [](int n) {
        return sf::Vector2i(320,
                            static_cast<int>(pauseLayout::firstBandTop + n * pauseLayout::bandStep +
                                             pauseLayout::bandHeight / 2));
    };
    struct Case {
        const char* name;
        std::vector<std::vector<sf::Event>> menu; // the events of the menu's frames
        loopEnd end;
        std::uint32_t index;
    } cases[] = {
        {"Continue with Enter", {{press(K::Return)}}, loopEnd::listFinished, 1},
        {"Restart", {{press(K::Down)}, {press(K::Return)}}, loopEnd::listFinished, 1},
        {"Restart with Space", {{press(K::Down), press(K::Space)}}, loopEnd::listFinished, 1},
        {"Halls", {{press(K::Down)}, {press(K::Down)}, {press(K::Return)}}, loopEnd::levels, 0},
        {"the title by a click",
         {{input::mouseMoved(band(4).x, band(4).y)},
          {input::mouseButtonPressed(band(4).x, band(4).y)}},
         loopEnd::title,
         0},
        {"a click between bands does nothing",
         {{input::mouseButtonPressed(320, band(0).y + 20)}, {press(K::Escape)}},
         loopEnd::listFinished,
         1},
        {"Quit, one up from the first", {{press(K::Up)}, {press(K::Return)}}, loopEnd::quit, 0},
        {"the close button", {{input::closed()}}, loopEnd::quit, 0},
    };
    for (const Case& c : cases) {
        scriptedInput script;
        script.hold({sf::Keyboard::Escape});
        for (const auto& events : c.menu)
            script.hold({}, 1, events);
        script.idle(scriptFrames);
        std::uint32_t index = 0;
        EXPECT_EQ(levelLoop(registry().screen, {"lvl/fall"}, index, music, [](std::uint32_t) {}),
                  c.end)
            << c.name;
        EXPECT_EQ(index, c.index) << c.name;
        EXPECT_EQ(music.loudness, 1.0f) << c.name;
    }
}

} // namespace
