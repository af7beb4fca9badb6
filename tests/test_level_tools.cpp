#include "common/levelPlay.h"
#include "common/levelShot.h"
#include "common/run.h"
#include "level_harness.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string writeLevel(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A flat room: the exit lies a short run to the right of the hero.
const char* shortRoom = "v 0 0 640 480\n"
                        "b 0 448 640 32\n"
                        "b 0 0 32 448\n"
                        "b 608 0 32 448\n"
                        "e 500 384 64 64\n"
                        "h 64 418\n";

TEST(RunFile, WritesStretchesThatReadBackFrameForFrame) {
    using K = sf::Keyboard;
    const std::vector<run::keySet> frames = {
        {}, {}, {K::Right}, {K::Right, K::Up}, {K::Right, K::Up}, {K::Space}, {K::Left}, {}};
    const std::string path = testing::TempDir() + "lumenhall-run-roundtrip.txt";
    ASSERT_TRUE(run::write(path, frames, "two lines\nof comment"));

    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text, "# two lines\n# of comment\n2 -\n1 Right\n2 Right Up\n1 Space\n1 Left\n1 -\n");

    std::string error;
    const std::vector<input::scriptedFrame> back = run::read(path, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(back.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(back[i].held, frames[i]) << "frame " << i;
}

// A bad run file is refused whole, with the line at fault: a replay must not run on half a run.
TEST(RunFile, RefusesBadFilesWithTheirLine) {
    struct Case {
        const char* content; // nullptr: a folder
        std::string error;   // after the path
    } cases[] = {
        {"# note\n3 Right\n2 Jump Up\n", ":3: unknown key Jump"},
        {"3 Right\nRight 3\n", ":2: \"Right\" is no count of frames"},
        {"1 -\n0 Up\n", ":2: \"0\" is no count of frames"},
        {"-4 Up\n", ":1: \"-4\" is no count of frames"},
        {"2.5 Up\n", ":1: \"2.5\" is no count of frames"},
        {"2000000000 Right\n", ":1: more than 216000 frames in all"},
        {"99999999999999999999999 Right\n",
         ":1: \"99999999999999999999999\" is no count of frames"},
        {"200000 Up\n16001 Right\n", ":2: more than 216000 frames in all"},
        {"", ": no frames"},
        {"# only a comment\n\n", ": no frames"},
        {nullptr, ": a folder, not a file"},
    };
    const std::string path = testing::TempDir() + "lumenhall-run-bad.txt";
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        if (c.content)
            writeLevel("lumenhall-run-bad.txt", c.content);
        else
            std::filesystem::create_directory(path);
        std::string error;
        EXPECT_TRUE(run::read(path, error).empty()) << c.error;
        EXPECT_EQ(error, path + c.error);
    }
    std::filesystem::remove_all(path);

    std::string missing;
    EXPECT_TRUE(run::read(path + "-absent", missing).empty());
    EXPECT_EQ(missing, path + "-absent: no such file");
}

// An author fumbles, restarts with R, then walks to the exit: the recording holds only the
// attempt that won, and it replays in the test harness to the same frame.
TEST(LevelPlay, RecordingOfTheWinningAttemptReplaysToTheSameEnd) {
    ensureWindow();
    const std::string path = writeLevel("lumenhall-play-room", shortRoom);
    playOutcome outcome;
    {
        scriptedInput script;
        script.hold({sf::Keyboard::Left}, 20);
        script.hold({sf::Keyboard::Up}, 5);
        script.hold({sf::Keyboard::R});
        script.idle(3);
        script.hold({sf::Keyboard::Right, sf::Keyboard::Up}, 4);
        script.hold({sf::Keyboard::Right}, 200);
        outcome = playLevel(path, true);
    }
    ASSERT_TRUE(outcome.completed);
    ASSERT_EQ(outcome.recorded.size(), static_cast<std::size_t>(outcome.frames));
    EXPECT_EQ(outcome.recorded.front(), run::keySet{}) << "the first attempt leaked in";
    for (const run::keySet& keys : outcome.recorded)
        EXPECT_EQ(keys.count(sf::Keyboard::R), 0u);

    const std::string runPath = testing::TempDir() + "lumenhall-play-room.txt";
    ASSERT_TRUE(run::write(runPath, outcome.recorded));
    std::string error;
    const std::vector<input::scriptedFrame> frames = readRun(runPath, error);
    ASSERT_EQ(error, "");
    levelHarness replay;
    replay.drawing = true;
    replay.loadFile(path);
    int frame = 0;
    while (frame < static_cast<int>(frames.size()) && !replay.lvl.completed)
        replay.frame(frames[frame++]);
    EXPECT_TRUE(replay.lvl.completed);
    EXPECT_EQ(frame, outcome.frames);
}

TEST(LevelPlay, EndsWithoutCompletingWhenThePlayerQuits) {
    ensureWindow();
    const std::string path = writeLevel("lumenhall-play-quit", shortRoom);
    scriptedInput script;
    script.idle(10);
    script.hold({sf::Keyboard::Escape});
    const playOutcome outcome = playLevel(path, true);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.frames, 11);
}

sf::Color texel(const sf::Texture& texture, unsigned x, unsigned y) {
    return texture.copyToImage().getPixel(x, y);
}

// The picture covers the view bounds, not only the window around the hero: a wall far to the
// right and below shows with the game's own tile, the hero where the file puts it, and the
// camera is given back.
TEST(LevelShot, DrawsTheWholeLevelWithTheGameDrawing) {
    ensureWindow();
    initRessource();
    levelHarness play;
    play.loadText("v 0 0 1500 700\n"
                  "b 1400 600 32 32\n"
                  "h 100 100\n");
    play.lvl.cameraX = 400;
    play.lvl.cameraY = 300;
    const sf::Image whole = drawWholeLevel(play.lvl);
    ASSERT_EQ(whole.getSize(), sf::Vector2u(1500, 700));
    for (const sf::Vector2u at : {sf::Vector2u(4, 5), sf::Vector2u(20, 27), sf::Vector2u(31, 0)})
        EXPECT_EQ(whole.getPixel(1400 + at.x, 600 + at.y),
                  texel(registry().img_block1, at.x, at.y));
    EXPECT_EQ(whole.getPixel(115, 115), texel(registry().img_hero_left, 15, 15));
    EXPECT_EQ(play.lvl.cameraX, 400);
    EXPECT_EQ(play.lvl.cameraY, 300);
    EXPECT_FALSE(play.lvl.fixedCamera);
}

// A text box waits for the player in a loop of its own: a picture of a level whose hero starts
// inside one must neither open it (the level tools would hang) nor use it up.
TEST(LevelShot, LeavesATextBoxUnopened) {
    ensureWindow();
    initRessource();
    levelHarness play;
    play.loadText("v 1344 0 2624 480\n"
                  "h 1408 418\n"
                  "textpopup 3\n");
    play.lvl.textpopupRequests.push_back(0);
    // Presses enough to close a box that opened anyway, so a fault fails instead of hanging.
    scriptedInput script;
    for (int i = 0; i < 60; ++i)
        script.hold({}, 1, {input::keyPressed(sf::Keyboard::Space)});
    drawWholeLevel(play.lvl);
    EXPECT_EQ(play.lvl.textpopups.size(), 1u);
    EXPECT_EQ(play.lvl.textpopupRequests, std::vector<int>{0});
}

} // namespace
