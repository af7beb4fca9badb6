#include "level/backOff.h"
#include "level_harness.h"

#include <gtest/gtest.h>

namespace {

using K = sf::Keyboard;

// A floor whose top is at y = 448; a hero at y = 418 rests on it (bottom bound 447).
const char* const floorLevel = "v 0 0 2000 480\n"
                               "b 0 448 2000 32\n";

TEST(HeroStep, RunningAcceleratesThenSettlesAtSix) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\n");
    const hero& h = play.lvl.heroes[0];
    play.frame({K::Right});
    EXPECT_FLOAT_EQ(h.speedX, 1.5f);
    EXPECT_FLOAT_EQ(h.x, 101.5f);
    EXPECT_FALSE(h.facingLeft);
    play.frame({K::Right});
    EXPECT_FLOAT_EQ(h.speedX, 2.625f);
    play.frames(60, {K::Right});
    EXPECT_NEAR(h.speedX, 6.0f, 1e-3);
    EXPECT_FLOAT_EQ(h.y, 418); // stayed on the floor
}

TEST(HeroStep, LeftAndRightTogetherFaceLeftWithoutAcceleration) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\n");
    play.frame({K::Right});
    play.frame({K::Left, K::Right});
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].speedX, 1.5f * 0.75f);
    EXPECT_TRUE(play.lvl.heroes[0].facingLeft);
}

TEST(HeroStep, SupportedHeroJumpsNineteenPixelsInTheFirstFrame) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\n");
    play.frame({K::Up});
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].speedY, -19.0f);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].y, 399.0f);
    // In the air the key does nothing more: gravity takes over.
    play.frame({K::Up});
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].speedY, static_cast<float>((-19.0f + 1.7) * 0.95));
}

TEST(HeroStep, FreeFallAddsGravityThenDamps) {
    levelHarness play;
    play.loadText("h 0 0\n");
    float expected = 0;
    float y = 0;
    for (int frame = 0; frame < 300; ++frame) {
        play.frame();
        expected = static_cast<float>(expected + 1.7);
        expected = static_cast<float>(expected * 0.95);
        y += expected;
        ASSERT_FLOAT_EQ(play.lvl.heroes[0].speedY, expected) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].y, y);
    EXPECT_NEAR(play.lvl.heroes[0].speedY, 32.3f, 0.01f);
}

TEST(HeroStep, BlockedMoveBacksOffPastZero) {
    levelHarness play;
    // After damping the hero would move 0.375 and touch the wall exactly, so the search goes on
    // past zero to the first free trial, 0.375 - 1.
    play.loadText(std::string(floorLevel) + "h 100.625 418\nb 130 300 32 148\n");
    hero& h = play.lvl.heroes[0];
    h.speedX = 0.5f;
    play.frame();
    EXPECT_FLOAT_EQ(h.speedX, -0.625f);
    EXPECT_FLOAT_EQ(h.x, 100.0f);
}

TEST(HeroStep, FallingHeroLandsExactlyOnTheFloor) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 0\n");
    play.frames(60);
    // The back-off works in whole pixels from the fall's speed, so the hero rests within the
    // last pixel above the floor.
    EXPECT_GT(play.lvl.heroes[0].rect.y2, 446);
    EXPECT_LT(play.lvl.heroes[0].rect.y2, 448);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].speedY, 0);
}

TEST(HeroStep, HeroStandingOnAnotherCanJump) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\nh 100 388\n");
    play.frame({K::Space}); // control the upper hero
    ASSERT_EQ(play.lvl.currentHero, 1);
    play.frame({K::Up, K::Space});
    EXPECT_FLOAT_EQ(play.lvl.heroes[1].y, 388 - 19.0f);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].y, 418);
}

TEST(HeroSelection, SpaceSwitchesOncePerPressModuloTheCount) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\nh 200 418\nh 300 418\n");
    play.frames(10, {K::Space});
    EXPECT_EQ(play.lvl.currentHero, 1);
    play.frame();
    play.frame({K::Space});
    EXPECT_EQ(play.lvl.currentHero, 2);
    play.frame();
    play.frame({K::Space});
    EXPECT_EQ(play.lvl.currentHero, 0);
    // Only the controlled hero moves.
    play.frame({K::Right});
    EXPECT_GT(play.lvl.heroes[0].x, 100);
    EXPECT_FLOAT_EQ(play.lvl.heroes[1].x, 200);
}

TEST(HeroDeath, OneDeadHeroVanishesPerFrame) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\nh 200 418\nh 300 418\nh 400 300\n");
    play.lvl.currentHero = 3;
    play.lvl.heroes[0].health = 0;
    play.lvl.heroes[2].health = -5;
    play.frame();
    ASSERT_EQ(play.lvl.heroes.size(), 3u);
    EXPECT_EQ(play.lvl.heroCount, 3);
    EXPECT_EQ(play.lvl.currentHero, 2);        // followed its hero down one place
    EXPECT_EQ(play.lvl.particules.size(), 1u); // the ghost
    // The heroes after the dead one did not move this frame (the last one is in the air).
    EXPECT_FLOAT_EQ(play.lvl.heroes[2].y, 300);
    play.frame();
    ASSERT_EQ(play.lvl.heroes.size(), 2u);
    EXPECT_EQ(play.lvl.currentHero, 1);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].x, 200);
    EXPECT_FLOAT_EQ(play.lvl.heroes[1].x, 400);
}

TEST(HeroDeath, RemovingTheControlledHeroGivesControlToTheFirst) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\nh 200 418\nh 300 418\n");
    play.lvl.currentHero = 1;
    play.lvl.heroes[1].health = 0;
    play.frame();
    EXPECT_EQ(play.lvl.currentHero, 0);
    EXPECT_EQ(play.lvl.heroes.size(), 2u);
}

TEST(HeroDeath, LastHeroGoneRestartsOnThe31stFrame) {
    levelHarness play;
    play.loadText(std::string(floorLevel) + "h 100 418\n");
    play.lvl.heroes[0].health = 0;
    play.frame(); // removed here
    ASSERT_TRUE(play.lvl.heroes.empty());
    play.frames(30);
    EXPECT_FALSE(play.lvl.restart);
    play.frame();
    EXPECT_TRUE(play.lvl.restart);
}

TEST(Exit, AnyHeroTouchingTheExitEvenByAnEdgeCompletes) {
    levelHarness play;
    // Exit from x 130 to 162; the hero's right bound is 129: one pixel short.
    play.loadText(std::string(floorLevel) + "h 100 418\ne 130 400 32 32\n");
    play.frame();
    EXPECT_FALSE(play.lvl.completed);
    play.lvl.heroes[0].x = 101;
    play.lvl.heroes[0].updateGeometry();
    play.frame();
    EXPECT_TRUE(play.lvl.completed);
}

} // namespace

TEST(HeroStep, HeroInsideAThickWallStaysInPlace) {
    levelHarness play;
    // The search for a free place gives up a few tiles past zero instead of walking out of the
    // wall pixel by pixel.
    play.loadText("b 0 0 320000 320000\nh 100000 100000\n");
    play.frames(3, {K::Right, K::Up});
    const hero& h = play.lvl.heroes[0];
    EXPECT_FLOAT_EQ(h.x, 100000);
    EXPECT_FLOAT_EQ(h.y, 100000);
}

TEST(BackOff, TriesWholePixelsPastZeroUpToItsBoundThenStays) {
    struct Case {
        float speed;
        float freeFrom; // displacements at or below this (towards the start) are free
        float expected;
        int maxTrials;
    } cases[] = {
        {5, 5, 5, 1},                  // free at once
        {5, 2, 2, 4},                  // 5, 4, 3, 2
        {2.5f, 0, -0.5f, 4},           // past zero
        {2.5f, -122.5f, -122.5f, 126}, // pushed through a ghost step
        {2.5f, -255.5f, -255.5f, 259}, // the farthest it may go
        {2.5f, -256.5f, 0, 260},       // too far: stay
        {-3, -100000, 0, 260},         // mirrored, inside a thick wall
        {1e6f, -2e6f, 0, 1000257},
    };
    for (const Case& c : cases) {
        int trials = 0;
        const float got = backOff(c.speed, [&](float s) {
            ++trials;
            return c.speed > 0 ? s <= c.freeFrom : s >= -c.freeFrom;
        });
        EXPECT_FLOAT_EQ(got, c.expected) << c.speed << " " << c.freeFrom;
        EXPECT_LE(trials, c.maxTrials) << c.speed << " " << c.freeFrom;
    }
}
