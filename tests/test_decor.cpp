#include "level_harness.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

namespace {

TEST(Decor, TypesPickTheirImageAndPlacement) {
    initRessource(); // the flipped types read their image's size
    const decor lamp(10, 20, 0);
    EXPECT_EQ(lamp.sprite.getTexture(), &registry().img_decorLampe);
    EXPECT_EQ(lamp.sprite.getPosition(), sf::Vector2f(10, 20));
    EXPECT_EQ(lamp.sprite.getOrigin(), sf::Vector2f(0, 0));

    const decor pipeDown(10, 20, 8), pipeUp(10, 20, 9);
    EXPECT_EQ(pipeDown.sprite.getTexture(), &registry().img_pipe);
    EXPECT_EQ(pipeDown.sprite.getOrigin(), sf::Vector2f(3, 0));
    EXPECT_EQ(pipeUp.sprite.getTexture(), &registry().img_pipe);
    EXPECT_EQ(pipeUp.sprite.getOrigin(), sf::Vector2f(35, 96));
    EXPECT_FLOAT_EQ(pipeUp.sprite.getRotation(), 180);

    const decor tube(0, 0, 25);
    EXPECT_EQ(tube.sprite.getScale(), sf::Vector2f(1.05f, 1));

    const decor upright(0, 0, 19), flipped(0, 0, 27);
    EXPECT_EQ(flipped.sprite.getTexture(), upright.sprite.getTexture());
    const sf::IntRect r = flipped.sprite.getTextureRect();
    EXPECT_EQ(r.height, -upright.sprite.getTextureRect().height);
    EXPECT_EQ(r.top, upright.sprite.getTextureRect().height);
    // Same place on registry().screen, mirrored.
    EXPECT_EQ(flipped.sprite.getGlobalBounds(), upright.sprite.getGlobalBounds());

    EXPECT_EQ(decor(0, 0, 30).sprite.getTexture(), &registry().img_arbreDecorsEndBack2);
}

TEST(Decor, UnknownTypesStayButShowNothing) {
    ensureWindow();
    levelHarness play;
    play.drawing = true;
    play.loadText("v 0 0 640 480\nd0 10 10 31\nd1 10 10 -1\nd1 0 0 999999\n");
    EXPECT_EQ(play.lvl.backDecors.size(), 1u);
    EXPECT_EQ(play.lvl.frontDecors.size(), 2u);
    for (const decor& d : play.lvl.frontDecors)
        EXPECT_EQ(d.sprite.getTexture(), nullptr);
    play.frames(2); // drawn without harm
}

// The large frames around the view are drawn by their visible cells alone: at a whole pixel the
// picture is the whole image's, pixel for pixel; turned, scaled or between pixels the image is
// drawn whole.
TEST(Decor, FramesDrawnByTheirVisibleCellsPaintTheWholeImage) {
    ensureWindow();
    initRessource();
    const struct {
        int x, y, type;
        float shiftX; // moves the decoration off the pixel grid
    } cases[] = {{0, 0, 23, 0},
                 {-37, 21, 23, 0},
                 {0, 0, 15, 0},
                 {64, 40, 13, 0},
                 {0, 0, 23, 0.5f},
                 {100, 0, 9, 0},
                 {0, 0, 25, 0},
                 // widths that are no multiple of the cell: the lamp, the keys
                 {200, 100, 0, 0},
                 {200, 100, 1, 0},
                 {200, 100, 2, 0}};
    auto capture = [] {
        sf::Texture shot;
        shot.create(640, 480);
        shot.update(registry().screen);
        return shot.copyToImage();
    };
    for (const auto& c : cases) {
        decor d(c.x, c.y, c.type);
        d.sprite.move(c.shiftX, 0);
        d.sprite.setColor(sf::Color(255, 230, 200, 220));
        registry().screen.setView(registry().screen.getDefaultView());
        registry().screen.clear(sf::Color(40, 120, 90));
        d.draw(registry().screen);
        const sf::Image cells = capture();
        registry().screen.clear(sf::Color(40, 120, 90));
        registry().screen.draw(d.sprite);
        const sf::Image whole = capture();
        int differing = 0, shown = 0;
        for (unsigned y = 0; y < 480; ++y) {
            for (unsigned x = 0; x < 640; ++x) {
                differing += cells.getPixel(x, y) != whole.getPixel(x, y);
                shown += whole.getPixel(x, y) != sf::Color(40, 120, 90);
            }
        }
        EXPECT_EQ(differing, 0) << "type " << c.type << " at " << c.x << "," << c.y;
        EXPECT_GT(shown, 0) << "type " << c.type;
    }
}

} // namespace
