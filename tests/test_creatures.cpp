/*
 * Checks the per-frame rules of the level's creatures and devices: creepers that walk, light a
 * fuse and explode, clone pads and their sparks, and teleporters. Most tests build a small level
 * from text in a fresh levelHarness, so no state carries over between cases. Each then drives one
 * step function for a counted number of frames. It compares positions, speeds, health and the
 * counts of particles and sounds with numbers traced by hand.
 */
#include "level_harness.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Creeper, WaddlesTwoPixelsEachWay) {
    creeper c(200, 100);
    // The sway changes in four-frame steps over a sixteen-frame cycle: -2 at 0, 0 at 4, 2 at 8, 0
    // at 12, and -2 again at 16.
    const struct {
        int timer, sway;
    } cases[] = {{0, -2}, {1, -2}, {4, 0}, {5, 0}, {8, 2}, {9, 2}, {12, 0}, {13, 0}, {16, -2}};
    for (const auto& k : cases) {
        c.timer = k.timer;
        EXPECT_EQ(c.waddle(), k.sway) << k.timer;
    }
}

TEST(Creeper, TurnsFourteenPixelsBeforeAWall) {
    // The creeper's point is at x = 300; the wall's right edge at 285.
    levelHarness play;
    // The wall covers x 254 to 285 and the creeper walks left at 2 a frame, checking the point 14
    // pixels ahead of its current x: from 300 it checks 286 and moves, and from 298 it checks 284
    // and turns.
    play.loadText("b 254 400 32 48\ncreeper 300 440\n");
    creeper& c = play.lvl.creepers[0];
    play.lvl.stepCreepers();
    EXPECT_FLOAT_EQ(c.x, 298); // (286, 440) was clear
    play.lvl.stepCreepers();
    EXPECT_FLOAT_EQ(c.x, 298); // (284, 440) is in the wall: turns without moving
    EXPECT_FLOAT_EQ(c.speedX, 2);
    play.lvl.stepCreepers();
    EXPECT_FLOAT_EQ(c.x, 300);
}

TEST(Creeper, FuseBurnsTwentyOneFramesAfterAnApproachAndTwoUnderALoad) {
    struct Case {
        const char* name;
        const char* text;
        int timerWhenLit;
        int framesToExplosion; // counted from the frame that lit it
    } cases[] = {
        {"hero 90 pixels away", "creeper 300 440\nh 232 418\n", 0, 21},
        {"block on its head", "creeper 300 440\nb 280 400 64 26\n", 19, 2},
    };
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText(c.text);
        // This first step lights the fuse. An approach lights it with the timer at 0 and a load
        // with the timer at 19, and both blow in the step that brings the timer to 21.
        play.lvl.stepCreepers();
        ASSERT_EQ(play.lvl.creepers.size(), 1u) << c.name;
        EXPECT_NE(play.lvl.creepers[0].exploding, 0) << c.name;
        EXPECT_EQ(play.lvl.creepers[0].timer, c.timerWhenLit) << c.name;
        // Moving the hero away does not put it out.
        for (hero& h : play.lvl.heroes)
            h.setPosition(2000, 2000);
        // The loop starts at 1, so the lighting step plus these steps leave the creeper one step
        // short of its blast.
        for (int f = 1; f < c.framesToExplosion; ++f)
            play.lvl.stepCreepers();
        EXPECT_EQ(play.lvl.creepers.size(), 1u) << c.name;
        play.lvl.stepCreepers();
        EXPECT_TRUE(play.lvl.creepers.empty()) << c.name;
        // One explosion leaves 21 particles and one sound.
        EXPECT_EQ(play.lvl.particules.size(), 21u) << c.name;
        EXPECT_EQ(play.lvl.sounds.size(), 1u) << c.name;
    }
}

TEST(Creeper, BlastPushesAndHurtsByTheSquaredDistance) {
    struct Case {
        float dx, dy;
        float speedX, speedY;
        int health;
    } cases[] = {
        {10, 0, 20, 0, 7 - 300}, // push clamped
        {-10, 0, -20, 0, 7 - 300},
        {100, 100, 7.5f, 7.5f, 6},              // d2 = 20000
        {-173, 0, -1500.f * 173 / 29929, 0, 6}, // just inside the reach
        {200, 0, 0, 0, 7},                      // beyond the reach: nothing at all
        {0, 0, 0, 0, 7 - 30000},                // right on it: d2 taken as 1, no NaN
        {0.5f, 0, 20, 0, 7 - 30000},            // under one pixel
        {1e7f, 1e7f, 0, 0, 7},                  // far away: no conversion of a huge distance
    };
    // The hero's health starts at 7. Push per axis is 1500·d/d2 capped at 20, and damage is
    // 30000/d2 truncated: at (100, 100), d2 = 20000 gives a push of 7.5 and a damage of 1.
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText("creeper 1000 1000\n");
        creeper& cr = play.lvl.creepers[0];
        cr.speedX = 0; // stays on its point
        cr.exploding = 1;
        // An exploding creeper whose timer is at 20 blows on the next step.
        cr.timer = 20;
        play.lvl.heroes.emplace_back(1000 + c.dx, 1000 + c.dy);
        play.lvl.stepCreepers();
        ASSERT_TRUE(play.lvl.creepers.empty());
        const hero& h = play.lvl.heroes[0];
        EXPECT_NEAR(h.speedX, c.speedX, 1e-4) << c.dx << ", " << c.dy;
        EXPECT_NEAR(h.speedY, c.speedY, 1e-4) << c.dx << ", " << c.dy;
        EXPECT_EQ(h.health, c.health) << c.dx << ", " << c.dy;
    }
}

TEST(Creeper, TwoReadyCreepersExplodeOnConsecutiveFrames) {
    levelHarness play;
    play.loadText("creeper 100 100\ncreeper 500 100\n");
    for (creeper& c : play.lvl.creepers) {
        c.exploding = 1;
        c.timer = 20;
    }
    // Only one creeper blows per step. The other shifts to index 0 and does not walk in that step.
    play.lvl.stepCreepers();
    EXPECT_EQ(play.lvl.creepers.size(), 1u);
    EXPECT_FLOAT_EQ(play.lvl.creepers[0].x, 500); // not walked in that frame
    play.lvl.stepCreepers();
    EXPECT_TRUE(play.lvl.creepers.empty());
}

TEST(Creeper, LitFuseBlinksAndSwellsWithoutChangingTheCreature) {
    ensureWindow();
    creeper c(200, 100);
    c.exploding = 1;
    const sf::Vector2f position = c.sprite.getPosition();
    // Drawing at two consecutive timer values must leave the sprite as it was each time.
    for (int t : {0, 1}) {
        c.timer = t;
        c.draw(registry().screen);
        EXPECT_EQ(c.sprite.getScale(), sf::Vector2f(1, 1));
        EXPECT_EQ(c.sprite.getColor(), sf::Color::White);
        EXPECT_EQ(c.sprite.getPosition(), position);
    }
}

TEST(Cloneur, ClonesOnceWhenThePadCentreIsEightPixelsInsideAHero) {
    struct Case {
        int inX;
        bool clones;
    } cases[] = {{91, false}, {92, true}, {105, true}, {106, false}};
    // The four pad positions bracket both edges of the band that clones, each one pixel apart.
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText("h 100 100\nclone " + std::to_string(c.inX) + " 99 400 300\n");
        play.lvl.stepCloneurs();
        EXPECT_EQ(play.lvl.heroes.size(), c.clones ? 2u : 1u) << c.inX;
        EXPECT_EQ(play.lvl.cloneurs[0].active, !c.clones) << c.inX;
        if (!c.clones)
            continue;
        // A clone is added at the pad's target point, control stays with hero 0, 51 particles
        // burst, and the pad is spent, so a second step clones nothing.
        EXPECT_EQ(play.lvl.heroCount, 2);
        EXPECT_EQ(play.lvl.currentHero, 0);
        EXPECT_FLOAT_EQ(play.lvl.heroes[1].x, 400);
        EXPECT_FLOAT_EQ(play.lvl.heroes[1].y, 300);
        EXPECT_EQ(play.lvl.particules.size(), 51u);
        play.lvl.stepCloneurs(); // spent
        EXPECT_EQ(play.lvl.heroes.size(), 2u);
    }
}

TEST(Cloneur, ReadyMachineSparksSixAFrameSpentOneNone) {
    levelHarness play;
    // The view covers both pads, so only the spent flag keeps the second pad from sparking.
    play.loadText("v 0 0 640 480\nh 300 300\nclone 0 0 100 0\nclone 50 0 150 0\n");
    play.lvl.cloneurs[1].active = false;
    play.lvl.stepCloneurSparks();
    EXPECT_EQ(play.lvl.particules.size(), 6u);
}

} // namespace

namespace {

TEST(Teleporter, ShiftsHeroesAndChainsWithinAFrame) {
    levelHarness play;
    // The first hero overlaps the first area and is shifted by (500, 0) to x 590, which overlaps
    // the second area. That one shifts it by (0, -300) to y -210, both in a single step.
    play.loadText("t 100 100 32 32 500 0\nt 600 100 32 32 0 -300\nh 90 90\nh 300 300\n");
    hero& h = play.lvl.heroes[0];
    h.speedX = 3;
    play.lvl.stepTeleporters();
    EXPECT_FLOAT_EQ(h.x, 590); // into the second area, then on
    EXPECT_FLOAT_EQ(h.y, -210);
    EXPECT_TRUE(h.rect == rectangleFromCorners(590, -210, 619, -181));
    EXPECT_FLOAT_EQ(h.speedX, 3);
    EXPECT_FLOAT_EQ(play.lvl.heroes[1].x, 300);
    // A teleport leaves the camera without smoothing.
    EXPECT_FALSE(play.lvl.smoothCamera);
}

} // namespace
