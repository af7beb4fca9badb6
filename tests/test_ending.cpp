#include "level_harness.h"
#include "shell/ressources.h"

#include <SFML/Graphics/RenderTexture.hpp>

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

// The hearts along the bottom left of the view go once the closing panel comes and stay gone
// under the credits.
TEST(Ending, HeartsLeaveWhenTheClosingPanelComes) {
    ensureWindow();
    initRessource();
    levelHarness play;
    play.loadText("v 320 0 960 480\nb 0 0 32 32\nb 320 448 640 32\nh 400 418\nspecial 5\n");
    const std::vector<int>& v = play.lvl.specials.front().values;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(640, 480));
    // Whether the frame with three hearts differs from the one with none, left of the hero.
    auto heartsShow = [&] {
        hero& h = play.lvl.heroes[0];
        const int kept = h.health;
        auto shot = [&](int health) {
            h.health = health;
            target.clear();
            play.lvl.draw(target);
            target.display();
            return target.getTexture().copyToImage();
        };
        const sf::Image with = shot(3), without = shot(0);
        h.health = kept;
        for (unsigned y = 440; y < 480; ++y)
            for (unsigned x = 0; x < 70; ++x)
                if (with.getPixel(x, y) != without.getPixel(x, y))
                    return true;
        return false;
    };
    play.frames(10);
    EXPECT_TRUE(heartsShow()) << "while the scene darkens";
    play.frames(245);
    EXPECT_EQ(v[1], 0);
    EXPECT_TRUE(heartsShow()) << "dark, before the panel";
    play.frame();
    EXPECT_GT(v[1], 0);
    EXPECT_FALSE(heartsShow()) << "the panel's first frame";
    play.frames(400, {sf::Keyboard::Space});
    EXPECT_EQ(v[2], 3);
    EXPECT_FALSE(heartsShow()) << "under the credits";
}

} // namespace
