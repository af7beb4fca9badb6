/*
 * Drives the level's hazard and gadget steps through levelHarness: each test loads detectors,
 * spikes, accelerators or buttons from text, places heroes, then calls the step methods itself and
 * checks extensions, speeds, states, images and health. Where spikes or buttons are read from
 * plates, stepDetectors is called first in each frame, so they see the plate counts of that same
 * frame. The pincette is tested on its own object by setting its timer and reading the path point
 * and drop it gives.
 */
#include "level_harness.h"

#include <gtest/gtest.h>

namespace {

// Two pads; spike 0 is out while both are occupied, spike 1 while neither is.
const char* const twoPads = "detector 0 0 40 40\n"
                            "detector 100 0 40 40\n"
                            "pic 500 500 90 2 1 0 1\n"
                            "pic 700 500 90 1 0 0 1\n"
                            "pic 900 500 90 0 2 1 1\n";

TEST(Pic, SlidesOnItsDetectorCount) {
    struct Case {
        bool onFirst, onSecond;
        // Spikes slide two pixels a frame, so three frames fully moving give 6.
        int extension[3]; // after three frames
    } cases[] = {
        {false, false, {0, 6, 0}},
        {true, false, {0, 0, 0}},
        {false, true, {0, 0, 6}}, // listed twice: one hero counts two
        {true, true, {6, 0, 6}},
    };
    for (const Case& c : cases) {
        levelHarness play;
        // Each case needs a fresh harness, because an extension carries over from frame to frame.
        play.loadText(twoPads);
        if (c.onFirst)
            play.lvl.heroes.emplace_back(5.f, 5.f);
        if (c.onSecond)
            play.lvl.heroes.emplace_back(105.f, 5.f);
        for (int f = 0; f < 3; ++f) {
            play.lvl.stepDetectors();
            play.lvl.stepPics();
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(play.lvl.pics[k].extension, c.extension[k])
                << c.onFirst << c.onSecond << " spike " << k;
    }
}

TEST(Pic, StopsFullyOutAndRetractsOnePixelAFrame) {
    levelHarness play;
    // Both pads held for 40 frames: at two pixels a frame spike 0 reaches 32 by frame 16 and stays
    // there.
    play.loadText(std::string(twoPads) + "h 5 5\nh 105 5\n");
    for (int f = 0; f < 40; ++f) {
        play.lvl.stepDetectors();
        play.lvl.stepPics();
    }
    EXPECT_EQ(play.lvl.pics[0].extension, 32);
    // Removing the hero on the second pad leaves one pad held, so spike 0 starts back and loses
    // one pixel in this frame.
    play.lvl.heroes.pop_back();
    play.lvl.stepDetectors();
    play.lvl.stepPics();
    EXPECT_EQ(play.lvl.pics[0].extension, 31);
}

TEST(Pic, IndicesOutsideTheDetectorsAreIgnored) {
    levelHarness play;
    play.loadText("detector 0 0 40 40\npic 500 500 90 1 1 0 1 -1 99999\nh 5 5\n");
    play.lvl.stepDetectors();
    play.lvl.stepPics();
    // The out-of-range indices add nothing: with one hero on the only pad, one frame gives the
    // usual two pixels.
    EXPECT_EQ(play.lvl.pics[0].extension, 2);
}

TEST(Pic, KillsOnItsSidesEvenRetracted) {
    // Pointing up from (300, 300): its sides run from (292, 300) and (308, 300) to (300, 268).
    struct Case {
        float x, y;
        bool dies;
    } cases[] = {{295, 280, true}, {270, 250, true}, {320, 280, false}, {290, 310, false}};
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText("pic 300 300 90 0 3\n");
        play.lvl.heroes.emplace_back(c.x, c.y);
        // No detectors, so the spike stays at extension 0 and only its sides can do the killing.
        play.lvl.stepPics();
        EXPECT_EQ(play.lvl.pics[0].extension, 0);
        EXPECT_EQ(play.lvl.heroes[0].health == 0, c.dies) << c.x << ", " << c.y;
    }
}

TEST(Accelerateur, AddsThenScalesEveryFrame) {
    levelHarness play;
    play.loadText("accelerateur 0 0 100 100 0 -3 1\naccelerateur 0 0 100 100 4 0 0.5\n"
                  "h 10 10\nh 500 500\n");
    hero& inside = play.lvl.heroes[0];
    inside.speedX = 2;
    inside.speedY = 1;
    play.lvl.stepAccelerateurs();
    // Trace: the first accelerator takes y from 1 to -2 and scales by 1; the second takes x from 2
    // to 6, then scales both by 0.5, giving x 3 and y -1.
    EXPECT_FLOAT_EQ(inside.speedY, (1 - 3) * 0.5f);
    EXPECT_FLOAT_EQ(inside.speedX, (2 + 4) * 0.5f);
    // The second hero is outside both areas, so its speed is untouched.
    EXPECT_FLOAT_EQ(play.lvl.heroes[1].speedY, 0);
}

TEST(Bouton, AdvancesOncePerNewTouchUpToItsLastState) {
    struct Case {
        int stateCount;
        std::vector<int> states;
        int lastImage;
    } cases[] = {
        {4, {1, 2, 3, 3}, 3},
        {3, {1, 2, 2, 2}, 2},
        {6, {1, 2, 3, 4, 5, 5}, 3}, // only four images: the last one stays
        {1, {0, 0}, 0},
        {0, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText("bouton 100 100 " + std::to_string(c.stateCount) + "\n");
        std::vector<int> seen;
        for (std::size_t touch = 0; touch < c.states.size(); ++touch) {
            play.lvl.heroes.emplace_back(80.f, 80.f);
            for (int f = 0; f < 3; ++f) // standing on it does not advance it
                play.lvl.stepBoutons();
            seen.push_back(play.lvl.boutons.front().state);
            // Stepping once with no hero ends the touch, so the next placement counts as a new
            // touch.
            play.lvl.heroes.clear();
            play.lvl.stepBoutons();
        }
        EXPECT_EQ(seen, c.states) << c.stateCount;
        EXPECT_EQ(play.lvl.boutons.front().imageIndex(), c.lastImage) << c.stateCount;
    }
}

// A button set on a plate shows the plate's state, which the spikes follow: lit while a hero
// holds it, dark again once it lets go, though the button's own state stays latched. A button
// elsewhere keeps showing its state.
TEST(Bouton, OnAPlateItsLightFollowsThePlate) {
    levelHarness play;
    play.loadText("detector 32 384 96 64\nbouton 80 432 2\nbouton 300 432 2\n");
    const bouton& onPlate = play.lvl.boutons.front();
    const bouton& alone = play.lvl.boutons.back();
    EXPECT_EQ(play.lvl.boutonImage(onPlate), 0);
    play.lvl.heroes.emplace_back(70.f, 418.f);
    play.lvl.heroes.emplace_back(285.f, 418.f);
    play.lvl.stepDetectors();
    play.lvl.stepBoutons();
    // While the plate is held the button on it shows image 3, whatever its own state.
    EXPECT_EQ(play.lvl.boutonImage(onPlate), 3);
    EXPECT_EQ(play.lvl.boutonImage(alone), alone.imageIndex());
    play.lvl.heroes.clear();
    play.lvl.stepDetectors();
    play.lvl.stepBoutons();
    EXPECT_EQ(onPlate.state, 1); // latched
    EXPECT_EQ(play.lvl.boutonImage(onPlate), 0);
    // The lone button's image is its state, 1 after one touch.
    EXPECT_EQ(play.lvl.boutonImage(alone), 1);
}

TEST(Pincette, FollowsItsPathThenHoldsTheEndAndDropsTheHero) {
    pincette p;
    struct Case {
        int timer;
        float x, y;
        // A double, since past timer 180 the drop is the square of (timer - 180) over 5: 185 gives
        // 25 / 5 = 5.
        double drop;
    } cases[] = {
        {0, 128, -128, 0},
        {30, 153, -88, 0},
        {60, 128, -48, 0},
        {180, 128, 112, 0},
        {185, 120.36f, 111.72f, 5},
        {360, 128, -228, 180.0 * 180 / 5},
        {400, 128, -228, 220.0 * 220 / 5},
        {100000, 128, -228, 99820.0 * 99820 / 5}, // the square no longer fits an int
    };
    for (const Case& c : cases) {
        p.timer = c.timer;
        const sf::Vector2f b = p.pathPoint();
        EXPECT_NEAR(b.x, c.x, 0.5) << c.timer;
        EXPECT_NEAR(b.y, c.y, 0.5) << c.timer;
        // The tolerance grows with the drop so the large cases are checked to a relative
        // precision.
        EXPECT_NEAR(p.heroDrop(), c.drop, 1e-6 * c.drop + 1e-9) << c.timer;
    }
    p.timer = 0;
    // One step moves the timer on by exactly one and sets the held hero's sprite to 0.85 scale.
    p.step();
    EXPECT_EQ(p.timer, 1);
    EXPECT_FLOAT_EQ(p.heroSprite.getScale().x, 0.85f);
}

} // namespace
