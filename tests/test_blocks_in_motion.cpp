#include "level_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using K = sf::Keyboard;

// A room 640 x 480: floor top at 448, ceiling bottom at 31.
const std::string room = "v 0 0 640 480\n"
                         "b 0 448 640 32\n"
                         "b 0 0 640 32\n";

TEST(MovingBlocks, ElevatorCarriesItsRiderThenTurnsBackWhenThePinnedRiderStopsIt) {
    levelHarness play;
    // A lift rising 2 pixels a frame with a hero standing on it (bottom bound 399, lift top 400).
    play.loadText(room + "mm 100 400 64 16 0 -2\nh 110 370\n");
    const movingBlock& lift = play.lvl.movingBlocks[0];
    const hero& rider = play.lvl.heroes[0];
    play.frame();
    EXPECT_FLOAT_EQ(lift.y, 398);
    EXPECT_FLOAT_EQ(rider.y, 368);
    // The hero reaches the ceiling after 169 frames of 2 pixels; the lift cannot push it further
    // and goes back down instead of crushing it.
    play.frames(168);
    EXPECT_FLOAT_EQ(rider.y, 32);
    EXPECT_FLOAT_EQ(lift.speedY, -2);
    play.frame();
    EXPECT_FLOAT_EQ(lift.speedY, 2);
    EXPECT_FLOAT_EQ(lift.y, 62);
    EXPECT_FLOAT_EQ(rider.y, 32);
    play.frames(10);
    EXPECT_GT(lift.y, 62);
    EXPECT_EQ(rider.health, 7);
}

TEST(MovingBlocks, TurnBackAtWallsWithoutTouchingThem) {
    levelHarness play;
    play.loadText(room + "b 300 32 32 416\nmm 100 200 32 32 2 0\n");
    const movingBlock& m = play.lvl.movingBlocks[0];
    float furthest = 0;
    for (int f = 0; f < 200; ++f) {
        play.frame();
        furthest = std::max(furthest, m.rect.x2);
        ASSERT_LT(m.rect.x2, 300) << "frame " << f;
    }
    EXPECT_FLOAT_EQ(furthest, 299); // one pixel short: touching would already be a collision
    EXPECT_FLOAT_EQ(m.speedX, -2);
}

TEST(MovingBlocks, PushHeroesWithRoomBehindAndTurnBackFromPinnedOnes) {
    struct row {
        const char* name;
        const char* objects;
        float heroX;       // after 8 frames
        float blockSpeedX; // after 8 frames
    } rows[] = {
        // The block reaches the hero in the fifth frame and pushes it 2 pixels a frame from then.
        {"room behind", "mm 100 416 32 32 2 0\nh 140 418\n", 148, 2},
        // The hero stands against a wall: the block turns back instead.
        {"pinned", "b 170 32 32 416\nmm 100 416 32 32 2 0\nh 140 418\n", 140, -2},
    };
    for (const row& r : rows) {
        levelHarness play;
        play.loadText(room + r.objects);
        play.frames(8);
        EXPECT_FLOAT_EQ(play.lvl.heroes[0].x, r.heroX) << r.name;
        EXPECT_FLOAT_EQ(play.lvl.movingBlocks[0].speedX, r.blockSpeedX) << r.name;
    }
}

TEST(MovingBlocks, RiderOnTopMovesSidewaysButOnlyFollowsADescentByFalling) {
    levelHarness play;
    play.loadText(room + "mm 100 300 96 16 2 0\nh 110 270\nmm 400 300 96 16 0 2\nh 410 269\n");
    const hero& sideways = play.lvl.heroes[0];
    const hero& descending = play.lvl.heroes[1];
    // One pixel above a block that moves 2 down, the rider's own displaced box would touch the
    // block, which has not moved yet: it is not carried, and falls after it.
    play.frame();
    EXPECT_FLOAT_EQ(descending.y, 269);
    EXPECT_FLOAT_EQ(play.lvl.movingBlocks[1].y, 302);
    play.frames(9);
    EXPECT_FLOAT_EQ(sideways.x, 130);
    EXPECT_FLOAT_EQ(sideways.y, 270);
    EXPECT_GT(descending.y, 269);
    EXPECT_LT(descending.rect.y2, play.lvl.movingBlocks[1].rect.y1);
}

TEST(FallingBlocks, ShakeTwelveFramesThenDropAndLand) {
    levelHarness play;
    // A hero stands on the block: it is triggered in the first frame.
    play.loadText(room + "f 100 200\nh 100 170\n");
    const fallingBlock& f = play.lvl.fallingBlocks[0];
    play.frame();
    EXPECT_EQ(f.shakeTimer, 1);
    for (int frame = 1; frame <= 12; ++frame) {
        play.frame();
        ASSERT_FLOAT_EQ(f.y, 200) << "frame " << frame;
    }
    play.frame(); // frame 13
    EXPECT_FLOAT_EQ(f.speedY, 1.615f);
    EXPECT_FLOAT_EQ(f.y, 201.615f);
    play.frames(100);
    EXPECT_EQ(f.speedY, 0);
    EXPECT_LT(f.rect.y2, 448);
    EXPECT_GE(f.rect.y2, 446);
    EXPECT_FALSE(play.lvl.placeFree(f, 0, 1));
    EXPECT_EQ(f.shakeTimer, 114); // counts on for good
}

TEST(FallingBlocks, StartOnlyWhenSomethingRestsWithinOneAndAHalfPixels) {
    struct row {
        const char* name;
        const char* objects;
        int shakeTimer; // after one frame
    } rows[] = {
        {"nothing above", "f 100 200\n", 0},
        {"wall touching from above", "b 100 168 32 32\nf 100 200\n", 1},
        {"wall two pixels above", "b 100 166 32 32\nf 100 200\n", 0},
    };
    for (const row& r : rows) {
        levelHarness play;
        play.loadText(room + r.objects);
        play.frame();
        EXPECT_EQ(play.lvl.fallingBlocks[0].shakeTimer, r.shakeTimer) << r.name;
        EXPECT_FLOAT_EQ(play.lvl.fallingBlocks[0].y, 200) << r.name;
    }
}

TEST(PushableBlocks, HeroLeaningOnASidePushesWithOrWithoutKeys) {
    levelHarness play;
    // Both on the floor; the hero's right bound is one pixel left of the block.
    play.loadText(room + "m 200 416\nh 170 418\n");
    const movableBlock& b = play.lvl.movableBlocks[0];
    play.frame();
    EXPECT_FLOAT_EQ(b.speedX, 0.8f);
    EXPECT_FLOAT_EQ(b.x, 200.8f);
    EXPECT_FLOAT_EQ(b.y, 416); // resting on the floor: not pulled down
    EXPECT_EQ(b.speedY, 0);
    // Walking into it keeps it moving along, the hero right behind.
    play.frames(60, {K::Right});
    EXPECT_GT(b.x, 260);
    EXPECT_LT(play.lvl.heroes[0].rect.x2, b.rect.x1);
}

TEST(PushableBlocks, StopDeadInsteadOfBackingAway) {
    levelHarness play;
    play.loadText(room + "b 200 32 32 416\nm 100 416\n");
    movableBlock& b = play.lvl.movableBlocks[0];
    // 0.3 pixels short of the wall (right bound 199.7) and moving 0.8 a frame after damping.
    b.x = 168.7f;
    b.updateGeometry();
    b.speedX = 2;
    const float before = b.x;
    play.frame();
    EXPECT_EQ(b.speedX, 0);
    EXPECT_EQ(b.x, before);
}

TEST(Glass, SettlesWhereAPushableBlockStays) {
    levelHarness play;
    play.loadText(room + "m 100 300\ng 200 300\n");
    // Both 1.5 pixels above the floor.
    movableBlock& b = play.lvl.movableBlocks[0];
    glass& g = play.lvl.glasses[0];
    b.y = g.y = 448 - 1.5f - 31;
    b.updateGeometry();
    g.updateGeometry();
    play.frame();
    // The block's probe reaches 2 pixels: supported. The glass probes 1: it falls 1.615, blocked,
    // then 0.615, free, and rests 0.885 above the floor.
    EXPECT_FLOAT_EQ(b.y, 415.5f);
    EXPECT_FLOAT_EQ(g.speedY, 0.615f);
    EXPECT_NEAR(448 - g.rect.y2, 0.885f, 1e-4);
    play.frames(5);
    EXPECT_EQ(g.speedY, 0);
    EXPECT_NEAR(448 - g.rect.y2, 0.885f, 1e-4);
}

} // namespace
