/*
 * Checks that the loader turns each mechanism key into its object with the rectangle, settings and
 * detector order the line gives, and that lines with too few numbers are dropped whole. Records go
 * in through levelHarness as text, and the level's lists are read back.
 */
#include "level_harness.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

namespace {

TEST(MechanismLoader, BuildsEveryKindWithItsCornersAndOrder) {
    levelHarness play;
    // Most mechanism records give x, y, width and height, and their rectangles are built from the
    // corners x, y and x + width, y + height: 10 20 30 40 gives 10, 20, 40, 60.
    play.loadText("arrowLauncher 96.7 64 180\n"
                  "arrowLauncherDetector 0 50 100 10 1 2\n"
                  "detector 10 20 30 40\n"
                  "pic 100 200 90 1 0\n"
                  "pic 100 200 90 1 0 0 2 0\n"
                  "accelerateur 10 20 30 40 1 -2 0.5\n"
                  "bouton 100 100 3\n"
                  "creeper 200 100\n"
                  "clone 1 2 3 4\n"
                  "elec 1 2 3 4 0.25 30 -7\n"
                  "d0 5 6 3\n"
                  "d1 7 8 31\n"
                  "pincette\n");
    const level& l = play.lvl;
    ASSERT_EQ(l.arrowLaunchers.size(), 1u);
    EXPECT_FLOAT_EQ(l.arrowLaunchers[0].x, 96.7f);
    EXPECT_FLOAT_EQ(l.arrowLaunchers[0].angle, 180);
    // The launcher is solid through an undrawn block at its truncated corner.
    ASSERT_EQ(l.blocks.size(), 1u);
    EXPECT_FALSE(l.blocks[0].visible);
    // 96.7 truncates to 96, so the block spans 96..127 by 64..95.
    EXPECT_TRUE(l.blocks[0].rect == rectangleFromCorners(96, 64, 127, 95));

    ASSERT_EQ(l.arrowLauncherDetectors.size(), 1u);
    EXPECT_TRUE(l.arrowLauncherDetectors[0].rect == rectangleFromCorners(0, 50, 100, 60));
    EXPECT_EQ(l.arrowLauncherDetectors[0].mode, 1);
    EXPECT_EQ(l.arrowLauncherDetectors[0].launcherIndex, 2);

    ASSERT_EQ(l.detectors.size(), 1u);
    EXPECT_TRUE(l.detectors[0].rect == rectangleFromCorners(10, 20, 40, 60));
    ASSERT_EQ(l.pics.size(), 2u);
    EXPECT_TRUE(l.pics[0].detectorIndices.empty());
    // Numbers after the fifth of a pic record become its detector indices in order, duplicates
    // kept: 0 2 0.
    EXPECT_EQ(l.pics[1].detectorIndices, (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(l.pics[1].angle, 90);

    ASSERT_EQ(l.accelerateurs.size(), 1u);
    const accelerateur& a = l.accelerateurs.front();
    EXPECT_TRUE(a.rect == rectangleFromCorners(10, 20, 40, 60));
    EXPECT_FLOAT_EQ(a.addX, 1);
    EXPECT_FLOAT_EQ(a.addY, -2);
    EXPECT_FLOAT_EQ(a.factor, 0.5f);

    ASSERT_EQ(l.boutons.size(), 1u);
    // The bouton reaches 4 pixels each side of 100, 100: 96..104.
    EXPECT_TRUE(l.boutons.front().rect == rectangleFromCorners(96, 96, 104, 104));
    EXPECT_EQ(l.boutons.front().stateCount, 3);

    ASSERT_EQ(l.creepers.size(), 1u);
    // The record creeper 200 100 gives 191..209 across, with top and bottom both at 85.
    EXPECT_TRUE(l.creepers[0].rect == rectangleFromCorners(191, 85, 209, 85));
    EXPECT_FLOAT_EQ(l.creepers[0].speedX, -2);
    // The timer starts somewhere in 0..9, so only its range is checked.
    EXPECT_GE(l.creepers[0].timer, 0);
    EXPECT_LT(l.creepers[0].timer, 10);

    ASSERT_EQ(l.cloneurs.size(), 1u);
    EXPECT_EQ(l.cloneurs[0].outY, 4);
    EXPECT_TRUE(l.cloneurs[0].active);
    ASSERT_EQ(l.electricities.size(), 1u);
    EXPECT_FLOAT_EQ(l.electricities[0].dutyRatio, 0.25f);
    EXPECT_EQ(l.electricities[0].phaseOffset, -7);
    EXPECT_TRUE(l.electricities[0].sound.getLoop());
    // d0 fills backDecors and d1 frontDecors; pincette needs no numbers.
    EXPECT_EQ(l.backDecors.size(), 1u);
    EXPECT_EQ(l.frontDecors.size(), 1u);
    EXPECT_EQ(l.pincettes.size(), 1u);
}

TEST(MechanismLoader, ShortRecordsAreSkipped) {
    levelHarness play;
    // Each line is one number short of its kind's record; arrowLauncher 1 2 must not leave its
    // solid block behind either.
    play.loadText("arrowLauncher 1 2\narrowLauncherDetector 0 0 1 1 1\ndetector 1 2 3\n"
                  "pic 1 2 3 4\naccelerateur 1 2 3 4 5 6\nbouton 1 2\ncreeper 5\nclone 1 2 3\n"
                  "elec 1 2 3 4 0.5 30\nd0 1 2\nd1\n");
    const level& l = play.lvl;
    EXPECT_TRUE(l.arrowLaunchers.empty() && l.blocks.empty() && l.arrowLauncherDetectors.empty());
    EXPECT_TRUE(l.detectors.empty() && l.pics.empty() && l.accelerateurs.empty());
    EXPECT_TRUE(l.boutons.empty() && l.creepers.empty() && l.cloneurs.empty());
    EXPECT_TRUE(l.electricities.empty() && l.backDecors.empty() && l.frontDecors.empty());
}

} // namespace
