#include "level_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(Ending, DarkensThenThePanelComesAndGoesAndSpaceFinishes) {
    ensureWindow();
    levelHarness play;
    play.drawing = true;
    play.loadText("v 320 0 960 480\nb 0 0 32 32\nb 320 448 640 32\nh 400 418\nspecial 5\n");
    const std::vector<int>& v = play.lvl.specials.front().values;
    const int& fade = v[0];
    const int& panelX = v[1];
    const int& phase = v[2];
    const int& panelY = v[3];
    const int& creditOpacity = v[4];
    const int& creditLevel = v[5];

    play.frame();
    EXPECT_EQ(fade, 1);
    // Space does nothing while the scene darkens, nor while the panel is still sliding in.
    play.frames(254, {sf::Keyboard::Space});
    EXPECT_EQ(v, (std::vector<int>{255, 0, 0, 0, 0, 0}));
    play.frame({sf::Keyboard::Space});
    EXPECT_EQ(panelX, 13);
    play.frames(91, {sf::Keyboard::Space});
    EXPECT_LT(panelX, 371);
    EXPECT_EQ(phase, 0);
    // The easing truncates: it settles 29 short of 400, and Space now sends the panel down.
    play.frame({sf::Keyboard::Space});
    EXPECT_EQ(panelX, 371);
    EXPECT_EQ(phase, 1);
    play.frames(106);
    EXPECT_EQ(phase, 1);
    play.frame();
    EXPECT_EQ(panelY, 611);
    EXPECT_EQ(phase, 2);
    // The credits appear, five steps of opacity a frame, then brighten two steps a frame.
    play.frames(51);
    EXPECT_EQ(creditOpacity, 255);
    EXPECT_EQ(phase, 2);
    play.frame();
    EXPECT_EQ(phase, 3);
    play.frames(127, {sf::Keyboard::Space});
    EXPECT_EQ(creditLevel, 254);
    EXPECT_FALSE(play.lvl.completed);
    play.frame();
    EXPECT_EQ(creditLevel, 255);
    EXPECT_FALSE(play.lvl.completed) << "Space must be held";
    play.frames(20);
    EXPECT_EQ(creditLevel, 255);
    EXPECT_EQ(v[0], 255);
    play.frame({sf::Keyboard::Space});
    EXPECT_TRUE(play.lvl.completed);
}

} // namespace
