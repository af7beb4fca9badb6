/*
 * Checks the level loader by feeding it level text or files through levelHarness and reading back
 * the level it builds. Each record is a key followed by numbers. The tests pin down which list
 * each key fills, how x, y, width and height become rectangles, which damaged or out-of-range
 * lines are dropped, and what a file that cannot be read leaves behind. The wall and ghost-wall
 * tests at the end call the block constructor and a static opacity function directly, without the
 * loader.
 */
#include "level/loader.h"
#include "level_harness.h"
#include "shell/ressources.h"
#include "text/textHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(Loader, BuildsWallsHeroesGhostWallsExitAndView) {
    levelHarness play;
    // The b and nd lines both land in blocks, nd as an undrawn wall; i goes to invisibleBlocks, e
    // sets finish and each h adds a hero.
    play.loadText("v -64 0 1280 960\n"
                  "b 0 448 128 32\n"
                  "nd 32 32 64 64\n"
                  "i 10 20 40 50\n"
                  "e 100 200 32 32\n"
                  "h 10.5 20\n"
                  "h 300 400\n");
    const level& l = play.lvl;
    ASSERT_EQ(l.blocks.size(), 2u);
    // Walls keep inclusive edges: x 0, y 448, width 128 and height 32 give 0, 0 + 128 - 1 = 127,
    // 448 + 32 - 1 = 479 and 448.
    EXPECT_TRUE(l.blocks[0].rect == rectangle(0, 127, 479, 448));
    EXPECT_TRUE(l.blocks[0].visible);
    EXPECT_TRUE(l.blocks[0].tiled);
    EXPECT_FALSE(l.blocks[1].visible);
    EXPECT_TRUE(l.blocks[1].rect == rectangle(32, 95, 95, 32));
    ASSERT_EQ(l.invisibleBlocks.size(), 1u);
    EXPECT_TRUE(l.invisibleBlocks[0].rect == rectangle(10, 49, 69, 20));
    // Unlike walls, the exit's far edges are not reduced by one: 100 + 32 = 132 and 200 + 32 =
    // 232.
    EXPECT_TRUE(l.finish.rect == rectangle(100, 132, 232, 200));
    ASSERT_EQ(l.heroes.size(), 2u);
    EXPECT_EQ(l.heroCount, 2);
    EXPECT_EQ(l.currentHero, 0);
    EXPECT_FLOAT_EQ(l.heroes[0].x, 10.5f);
    EXPECT_EQ(l.heroes[0].health, 7);
    EXPECT_EQ(l.cameraX, 10); // the first hero's corner, truncated
    EXPECT_EQ(l.cameraY, 20);
    EXPECT_EQ(l.viewLeft, -64);
    EXPECT_EQ(l.viewBottom, 960);
    // The view stays one screen of 640 by 480 whatever the v record says; only its bounds, here
    // -64 and 0 + 960, come from the record.
    EXPECT_EQ(l.view.getSize(), sf::Vector2f(640, 480));
    // A program that draws has its registry; the background then shows its tile.
    if (const ressources* r = registryIfMade()) {
        EXPECT_EQ(l.background.getTexture(), &r->img_background);
    }
    EXPECT_TRUE(l.smoothCamera);
}

TEST(Loader, BuildsBlocksInMotionTurretsMirrorsAndTeleporters) {
    levelHarness play;
    // The m, f and g records take only a corner and make 32 by 32 objects; the mm line adds width,
    // height and two speeds.
    play.loadText("m 64 32\n"
                  "mm 0 0 96 32 1.5 -2\n"
                  "f 10 20\n"
                  "g 40 50\n"
                  "l 100 200 30 100 240 2 4\n"
                  "staticMiroir 0 0 32 -32 16 10\n"
                  "t 100 100 32 64 500 0\n"
                  "mm 0 0 96 32\n"); // too short: skipped
    const level& l = play.lvl;
    ASSERT_EQ(l.movableBlocks.size(), 1u);
    // The corner 64, 32 becomes 64..95 across and 32..63 down.
    EXPECT_TRUE(l.movableBlocks[0].rect == rectangle(64, 95, 63, 32));
    ASSERT_EQ(l.movingBlocks.size(), 1u);
    const movingBlock& mm = l.movingBlocks[0];
    EXPECT_TRUE(mm.rect == rectangle(0, 95, 31, 0));
    EXPECT_FLOAT_EQ(mm.speedX, 1.5f);
    EXPECT_FLOAT_EQ(mm.speedY, -2);
    EXPECT_TRUE(mm.tiled);
    // 96 / 32 = 3 tile columns for the 96-wide moving block.
    EXPECT_EQ(mm.tilesX, 3);
    ASSERT_EQ(l.fallingBlocks.size(), 1u);
    EXPECT_TRUE(l.fallingBlocks[0].rect == rectangle(10, 41, 51, 20));
    EXPECT_EQ(l.fallingBlocks[0].shakeTimer, 0);
    ASSERT_EQ(l.glasses.size(), 1u);
    EXPECT_TRUE(l.glasses[0].rect == rectangle(40, 71, 81, 50));
    ASSERT_EQ(l.laserTurrets.size(), 1u);
    // In the l record the third number is the base angle 30, and the fifth, sixth and seventh are
    // anchorY 240, mode 2 and speed 4.
    const laserTurret& t = l.laserTurrets[0];
    EXPECT_EQ(t.x, 100);
    EXPECT_EQ(t.anchorY, 240);
    EXPECT_EQ(t.mode, 2);
    EXPECT_EQ(t.speed, 4);
    EXPECT_EQ(t.baseAngle, 30);
    ASSERT_EQ(l.staticMiroirs.size(), 1u);
    EXPECT_EQ(l.staticMiroirs[0].angle, 45);
    ASSERT_EQ(l.teleporters.size(), 1u);
    // Width 32 and height 64 from the corner 100, 100 give 131 and 163; the fifth number becomes
    // shiftX.
    EXPECT_TRUE(l.teleporters[0].rect == rectangle(100, 131, 163, 100));
    EXPECT_EQ(l.teleporters[0].shiftX, 500);
    EXPECT_FALSE(l.smoothCamera) << "teleporters switch the camera's easing off";
}

TEST(Loader, ToleratesDamagedAndOddLines) {
    // Each case names its damage and counts the walls and heroes that should survive it; no case
    // may end, restart or quit the level.
    struct Case {
        const char* name;
        const char* text;
        std::size_t blocks;
        std::size_t heroes;
    } cases[] = {
        {"carriage return line ends", "b 0 0 32 32\r\nh 1 2\r\n", 1, 1},
        {"extra words", "b 0 0 32 32 extra words\n", 1, 0},
        {"missing fields", "b 0 0 32\nh 5\ne\nv 1 2\ni 0 0 0\nnd\n", 0, 0},
        {"blank and white-space lines", "\n   \n\t\r\nb 0 0 32 32\n", 1, 0},
        {"unknown and wrong-case keys", "B 0 0 32 32\nwall 1 2 3 4\n# b 0 0 32 32\n", 0, 0},
        {"fields that are not numbers", "b x y 32 32\nh abc 7\n", 1, 1},
        {"no final line feed", "b 0 0 32 32", 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh harness per case, so records from one case never count towards the next.
        levelHarness play;
        play.loadText(c.text);
        EXPECT_EQ(play.lvl.blocks.size(), c.blocks) << c.name;
        EXPECT_EQ(play.lvl.heroes.size(), c.heroes) << c.name;
        EXPECT_FALSE(play.lvl.completed || play.lvl.restart || play.lvl.quit) << c.name;
    }
}

TEST(Loader, FieldsThatAreNotNumbersReadAsZero) {
    levelHarness play;
    play.loadText("b x y 32 32\n");
    ASSERT_EQ(play.lvl.blocks.size(), 1u);
    // x and y read as 0, so the 32 by 32 wall spans 0..31 both ways.
    EXPECT_TRUE(play.lvl.blocks[0].rect == rectangle(0, 31, 31, 0));
}

TEST(Loader, RecordWithAValueOutOfRangeIsSkippedWithItsLine) {
    // The cases bound numbers to ±1000000 inclusive, refuse a sum such as x + width that passes
    // int, and check every number on the line, while a word that is not a number is still ignored.
    struct Case {
        const char* line;
        bool kept;
    } cases[] = {
        {"b 1000000 -1000000 32 32", true},
        {"b 2147483000 0 1000 32", false}, // x + width would overflow
        {"b 0 1000001 32 32", false},
        {"b 0 0 32 -2000000", false},
        {"i 0 0 99999999999999999999 32", false},
        {"e 0 0 32 1e40", false},
        {"h 1e999 0", false},
        {"h -1000000.5 0", false},
        {"nd 0 0 32 32 extra 5e9", false}, // any number on the line counts
        {"b 0 0 32 32 notanumber", true},
    };
    for (const Case& c : cases) {
        levelHarness play;
        testing::internal::CaptureStderr();
        play.loadText(std::string("b 0 0 32 32\n") + c.line + "\n");
        const std::string message = testing::internal::GetCapturedStderr();
        const level& l = play.lvl;
        // One object per list the records could fill, plus one when finish moved off the empty
        // rectangle; the first wall makes this at least 1, and a kept record makes it 2.
        const std::size_t built = l.blocks.size() + l.invisibleBlocks.size() + l.heroes.size() +
                                  (l.finish.rect == rectangle(0, 0, 0, 0) ? 0 : 1);
        EXPECT_EQ(built, c.kept ? 2u : 1u) << c.line;
        if (c.kept) {
            EXPECT_EQ(message, "") << c.line;
        } else {
            EXPECT_NE(message.find("lumenhall-level-"), std::string::npos) << message;
            EXPECT_NE(message.find(":2: value out of range"), std::string::npos) << message;
        }
    }
}

// A field's own range guides the editor only: a level written by hand past it loads as it always
// did, and its objects play on without harm.
TEST(Loader, FieldsOutsideTheirOwnRangeStillLoad) {
    // Each line holds a value its field's range would refuse, such as turret mode 3, angle 361 or
    // a negative width.
    const char* lines[] = {
        "l 0 0 0 0 0 3 0",      "l 0 0 361 0 0 0 0", "elec 0 0 1 1 1.5 60 0",
        "elec 0 0 1 1 0.5 0 0", "special 7",         "textpopup -1",
        "bouton 0 0 0",         "b 0 0 -32 32",      "pic 0 0 90 0 4",
        "pic 0 0 90 0 0 -1",    "d0 0 0 999",        "arrowLauncherDetector 0 0 1 1 -2 0",
    };
    for (const char* line : lines) {
        level l;
        // loadRecord returns the error text for one split record, empty when it loads.
        EXPECT_EQ(loadRecord(l, splitString(line)), "") << line;
        levelHarness play;
        // The hero gives the level someone to play; the 60 steps check nothing but that the odd
        // objects run.
        play.loadText(std::string("h 16 16\n") + line + "\n");
        for (int frame = 0; frame < 60; ++frame)
            play.step();
    }
}

TEST(Loader, FolderOrHugeFileIsRefused) {
    scratchDir dir;
    // Writing a file under lvl/folder makes lvl/folder a directory.
    dir.write("lvl/folder/x", "");
    {
        levelHarness play;
        testing::internal::CaptureStderr();
        play.loadFile("lvl/folder");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "lvl/folder: a folder, not a file: the level cannot be opened.\n");
    }
    {
        // One wall line, then padding past the size limit: none of it is read.
        std::string text = "b 0 0 32 32\nh 0 0\n";
        // 16 * 1024 * 1024 + 1 = 16777217 bytes, one past the limit the message names; the padding
        // is spaces, so only the size can refuse it.
        text.resize(16 * 1024 * 1024 + 1, ' ');
        dir.write("lvl/huge", text);
        levelHarness play;
        testing::internal::CaptureStderr();
        play.loadFile("lvl/huge");
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("lvl/huge: larger than 16777216 bytes"), std::string::npos)
            << message;
        // A refused file loads no record at all, not even the wall and hero at its start.
        EXPECT_TRUE(play.lvl.blocks.empty());
        EXPECT_TRUE(play.lvl.heroes.empty());
        // A program that draws has its registry; the background then shows its tile.
        if (const ressources* r = registryIfMade()) {
            EXPECT_EQ(play.lvl.background.getTexture(), &r->img_background);
        }
    }
}

TEST(Loader, WithoutViewRecordTheLevelKeepsToItsFirstScreen) {
    levelHarness play;
    // A hero far outside the first screen does not widen the bounds; with no v record they stay 0,
    // 0, 640, 480.
    play.loadText("h 5000 -300\n");
    EXPECT_EQ(play.lvl.viewLeft, 0);
    EXPECT_EQ(play.lvl.viewTop, 0);
    EXPECT_EQ(play.lvl.viewRight, 640);
    EXPECT_EQ(play.lvl.viewBottom, 480);
    EXPECT_EQ(play.lvl.view.getSize(), sf::Vector2f(640, 480));
}

TEST(Loader, LaterExitWins) {
    levelHarness play;
    // Each e record replaces finish rather than adding an exit, so only the second survives.
    play.loadText("e 0 0 10 10\ne 100 200 32 32\n");
    EXPECT_TRUE(play.lvl.finish.rect == rectangle(100, 132, 232, 200));
}

TEST(Loader, MissingFileGivesAnEmptyLevelThatRestarts) {
    levelHarness play;
    testing::internal::CaptureStderr();
    play.loadFile("lvl/there-is-no-such-level");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "lvl/there-is-no-such-level: no such file: the level cannot be opened.\n");
    EXPECT_TRUE(play.lvl.blocks.empty());
    EXPECT_TRUE(play.lvl.heroes.empty());
    EXPECT_TRUE(play.lvl.finish.rect == rectangle(0, 0, 0, 0));
    // A program that draws has its registry; the background then shows its tile.
    if (const ressources* r = registryIfMade()) {
        EXPECT_EQ(play.lvl.background.getTexture(), &r->img_background);
    }
    // Within 31 frames the empty level asks to restart.
    play.frames(31);
    EXPECT_TRUE(play.lvl.restart);
}

TEST(Walls, DrawingModeFollowsTheSize) {
    // 128 by 32 gives 4 by 1 tiles of 32; a single 32 by 32 tile is drawn untiled; 40 by 40, no
    // multiple of 32, is one sprite stretched by (40 - 1) / 31 = 39 / 31.
    struct Case {
        int w, h;
        bool tiled;
        int tilesX, tilesY;
        sf::Vector2f scale;
    } cases[] = {
        {32, 32, false, 0, 0, {1, 1}}, {128, 32, true, 4, 1, {1, 1}},
        {64, 64, true, 2, 2, {1, 1}},  {40, 40, false, 0, 0, {39 / 31.0f, 39 / 31.0f}},
        {0, 32, true, 0, 1, {1, 1}}, // no columns: draws nothing
    };
    for (const Case& c : cases) {
        const block b(10, 20, c.w, c.h);
        EXPECT_EQ(b.tiled, c.tiled) << c.w << "x" << c.h;
        EXPECT_EQ(b.tilesX, c.tilesX) << c.w << "x" << c.h;
        EXPECT_EQ(b.tilesY, c.tilesY) << c.w << "x" << c.h;
        EXPECT_EQ(b.sprite.getScale(), c.scale) << c.w << "x" << c.h;
    }
}

TEST(GhostWalls, OpacityFallsWithDistance) {
    // Full opacity at 0 and 36, then 100 at 65, 30 at 100 and none from 129 on.
    struct Case {
        float distance;
        int opacity;
    } cases[] = {{0, 255}, {36, 255}, {65, 100}, {100, 30}, {129, 0}, {130, 0}, {500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(invisibleBlock::opacityAt(c.distance), c.opacity) << c.distance;
}

} // namespace
