#include "level_harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// M_PI is not standard C++: the Windows compiler does not define it.
constexpr double pi = 3.14159265358979323846;

// Rotation as the game means it: counter-clockwise degrees, in [0, 360).
float ccwRotation(const sf::Sprite& s) {
    return std::fmod(360.f - s.getRotation(), 360.f);
}

TEST(Arrow, PointsAlongItsFlight) {
    struct Case {
        float speedX, speedY, degrees;
    } cases[] = {
        {8, 0, 0},
        {0, 8, static_cast<float>(360 - 57.3 * pi / 2)}, // -90.007
        {-8, 0, static_cast<float>(360 - 57.3 * pi)},    // -180.013: atan2(-0, -8) is -pi
        {0, -8, static_cast<float>(57.3 * pi / 2)},
    };
    for (const Case& c : cases) {
        const arrow a(10, 20, c.speedX, c.speedY);
        EXPECT_NEAR(ccwRotation(a.sprite), c.degrees, 1e-3) << c.speedX << ", " << c.speedY;
        EXPECT_EQ(a.sprite.getOrigin(), sf::Vector2f(24, 8));
    }
    arrow a(10, 20, 3, -1);
    a.step();
    EXPECT_FLOAT_EQ(a.x, 13);
    EXPECT_FLOAT_EQ(a.tip.y, 19);
}

// One launcher shooting right, a trigger around the hero, a wall far to the right.
const char* const gallery = "arrowLauncher 0 100 0\n"
                            "b 600 0 32 400\n"
                            "h 300 300\n";

std::vector<int> firingFrames(const std::string& trigger, int frames) {
    levelHarness play;
    play.loadText(std::string(gallery) + trigger);
    std::vector<int> fired;
    for (int f = 1; f <= frames; ++f) {
        const std::size_t before = play.lvl.arrows.size();
        play.lvl.stepArrowLauncherDetectors();
        if (play.lvl.arrows.size() > before)
            fired.push_back(f);
    }
    return fired;
}

TEST(ArrowLauncherDetector, ModesFireAndRearm) {
    struct Case {
        const char* name;
        const char* trigger;
        std::vector<int> fired;
    } cases[] = {
        {"once", "arrowLauncherDetector 290 290 50 50 1 0\n", {1}},
        {"cooldown of 32 frames", "arrowLauncherDetector 290 290 50 50 2 0\n", {1, 34, 67}},
        {"every frame", "arrowLauncherDetector 290 290 50 50 -1 0\n", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"spent", "arrowLauncherDetector 290 290 50 50 0 0\n", {}},
        {"unknown mode", "arrowLauncherDetector 290 290 50 50 4 0\n", {}},
        {"nobody inside", "arrowLauncherDetector 0 0 50 50 -1 0\n", {}},
        {"launcher out of range", "arrowLauncherDetector 290 290 50 50 -1 1\n", {}},
        {"negative launcher", "arrowLauncherDetector 290 290 50 50 -1 -1\n", {}},
    };
    for (const Case& c : cases) {
        const int frames = c.fired.size() > 3 ? 8 : 80;
        EXPECT_EQ(firingFrames(c.trigger, frames), c.fired) << c.name;
    }
}

TEST(ArrowLauncherDetector, OutOfRangeLauncherStillSpendsTheTrigger) {
    levelHarness play;
    play.loadText(std::string(gallery) + "arrowLauncherDetector 290 290 50 50 1 7\n");
    play.lvl.stepArrowLauncherDetectors();
    EXPECT_EQ(play.lvl.arrowLauncherDetectors[0].mode, 0);
    EXPECT_TRUE(play.lvl.arrows.empty());
}

TEST(Arrow, FliesFromTheLauncherCentreAndSticksJustInsideTheWall) {
    levelHarness play;
    play.loadText("arrowLauncher 0 100 0\nb 200 0 32 400\n");
    play.lvl.fireLauncher(0);
    ASSERT_EQ(play.lvl.arrows.size(), 1u);
    const arrow& a = play.lvl.arrows.front();
    EXPECT_FLOAT_EQ(a.x, 16);
    EXPECT_FLOAT_EQ(a.y, 116);
    EXPECT_FLOAT_EQ(a.speedX, 17);
    for (int f = 0; f < 20 && !a.stuck; ++f)
        play.lvl.stepArrows();
    ASSERT_TRUE(a.stuck);
    EXPECT_GE(a.tip.x, 200);
    EXPECT_LT(a.tip.x, 202);
    EXPECT_FLOAT_EQ(a.speedX, 0);
    EXPECT_FALSE(play.lvl.particules.empty()); // it left a trail
    // Stuck in a wall it stays for good.
    play.lvl.stepArrows();
    EXPECT_TRUE(play.lvl.arrows.front().stuck);
    EXPECT_EQ(play.lvl.arrows.front().alpha, 255);
}

TEST(Arrow, HitsAHeroSticksInItThenFallsAndFadesAway) {
    levelHarness play;
    play.loadText("arrowLauncher 0 100 0\nh 100 100\n");
    play.lvl.fireLauncher(0);
    for (int f = 0; f < 10; ++f)
        play.lvl.stepArrows();
    const arrow& a = play.lvl.arrows.front();
    EXPECT_TRUE(a.stuck);
    EXPECT_EQ(play.lvl.heroes[0].health, 7 - 100);
    EXPECT_TRUE(isCollision(a.tip, play.lvl.heroes[0].rect));
    // The hero goes: the arrow drops, fading by 10 a frame, and is gone once invisible.
    play.lvl.heroes.clear();
    play.lvl.stepArrows();
    EXPECT_EQ(play.lvl.arrows.front().alpha, 245);
    EXPECT_EQ(play.lvl.arrows.front().sprite.getColor().a, 245);
    EXPECT_FLOAT_EQ(play.lvl.arrows.front().speedY, 1);
    for (int f = 0; f < 24; ++f)
        play.lvl.stepArrows();
    ASSERT_EQ(play.lvl.arrows.size(), 1u);
    EXPECT_EQ(play.lvl.arrows.front().alpha, 5);
    play.lvl.stepArrows();
    EXPECT_TRUE(play.lvl.arrows.empty());
}

TEST(Arrow, BackingOutEndsWhereStepsNoLongerMoveTheTip) {
    // Far out, a tenth of the arrow's speed is below the spacing of floats: the tip cannot move.
    levelHarness play;
    play.lvl.blocks.emplace_back(100000000, 0, 64, 64); // beyond what a level file may hold
    play.lvl.arrows.emplace_front(100000000.f, 10.f, 17.f, 0.f);
    play.lvl.stepArrows();
    EXPECT_TRUE(play.lvl.arrows.front().stuck);
}

} // namespace

namespace {

TEST(Arrow, ArrowFallingIntoAHeroLowInALevelSticksInIt) {
    // The hit leaves a vertical speed of a thousandth of a pixel, which no longer moves a tip
    // 40000 pixels down; the arrow still comes to rest in the hero.
    levelHarness play;
    play.loadText("arrowLauncher 100 39800 270\nh 100 39900\n");
    play.lvl.fireLauncher(0);
    for (int f = 0; f < 10; ++f)
        play.lvl.stepArrows();
    ASSERT_EQ(play.lvl.arrows.size(), 1u);
    EXPECT_TRUE(play.lvl.arrows.front().stuck);
    EXPECT_EQ(play.lvl.heroes[0].health, 7 - 100);
}

} // namespace
