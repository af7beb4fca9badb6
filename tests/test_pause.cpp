#include "app/game.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "test_support.h"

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
        const loopEnd end = levelLoop({"lvl/fall"}, index, music,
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
    EXPECT_EQ(levelLoop({"lvl/fall"}, index, music, [](std::uint32_t) {}), loopEnd::quit);
    EXPECT_EQ(index, 0u);
}

} // namespace
