#include "level_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceFree, TouchingBlocksButNotAPixelAway) {
    levelHarness play;
    // The hero's bottom bound is 447, one pixel above the floor's top.
    play.loadText("b 0 448 640 32\nh 100 418\n");
    const hero& h = play.lvl.heroes[0];
    EXPECT_TRUE(play.lvl.placeFree(h, 0, 0));
    EXPECT_FALSE(play.lvl.placeFree(h, 0, 1));
    EXPECT_TRUE(play.lvl.placeFree(h, 0, 0.5f));
    EXPECT_TRUE(play.lvl.placeFree(h, 0, -100));
}

TEST(PlaceFree, HeroesIgnoreThemselvesAndExactTwinsOnly) {
    levelHarness play;
    play.loadText("h 100 100\nh 100 100\nh 120 100\n");
    const level& l = play.lvl;
    // The two identical heroes do not block each other...
    EXPECT_TRUE(l.placeFree(l.heroes[0], 0, 0) == false); // ...but the third overlaps both
    levelHarness twins;
    twins.loadText("h 100 100\nh 100 100\n");
    EXPECT_TRUE(twins.lvl.placeFree(twins.lvl.heroes[0], 0, 0));
    EXPECT_TRUE(twins.lvl.placeFree(twins.lvl.heroes[1], 5, 0));
    // Overlapping heroes that are not identical block each other both ways.
    EXPECT_FALSE(l.placeFree(l.heroes[2], 0, 0));
    EXPECT_FALSE(l.placeFree(l.heroes[2], -5, 0));
}

TEST(PlaceFree, GhostWallsAndUndrawnBlocksAreSolid) {
    levelHarness play;
    play.loadText("i 200 100 32 32\nnd 300 100 32 32\nh 160 100\nh 260 100\n");
    EXPECT_FALSE(play.lvl.placeFree(play.lvl.heroes[0], 11, 0));
    EXPECT_TRUE(play.lvl.placeFree(play.lvl.heroes[0], 10, 0));
    EXPECT_FALSE(play.lvl.placeFree(play.lvl.heroes[1], 11, 0));
    EXPECT_TRUE(play.lvl.placeFree(play.lvl.heroes[1], 0, 0));
}

TEST(CollisionWithAllBlock, RectanglePointAndSegment) {
    levelHarness play;
    play.loadText("b 0 0 32 32\nh 100 100\n");
    const level& l = play.lvl;
    // A block whose rectangle is exactly the query is ignored; heroes never count.
    EXPECT_FALSE(l.collisionWithAllBlock(rectangle(0, 31, 31, 0)));
    EXPECT_TRUE(l.collisionWithAllBlock(rectangle(10, 40, 40, 10)));
    EXPECT_FALSE(l.collisionWithAllBlock(l.heroes[0].rect.shift(1, 0)));
    // Points see heroes and blocks.
    EXPECT_TRUE(l.collisionWithAllBlock(point(110, 110)));
    EXPECT_TRUE(l.collisionWithAllBlock(point(31, 31)));
    EXPECT_FALSE(l.collisionWithAllBlock(point(32, 50)));
    // Segments see blocks and heroes, and mirrors.
    EXPECT_TRUE(l.collisionWithAllBlock(line(200, 115, 50, 115)));
    EXPECT_FALSE(l.collisionWithAllBlock(line(200, 50, 300, 60)));
    play.lvl.staticMiroirs.emplace_back(250, 0, 250, 100, 250, 0);
    EXPECT_TRUE(play.lvl.collisionWithAllBlock(line(200, 50, 300, 60)));
}

} // namespace
