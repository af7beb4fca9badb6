#include "shell/display.h"
#include "shell/ressources.h"

#include <SFML/Window/VideoMode.hpp>
#include <gtest/gtest.h>

namespace {

TEST(Letterbox, PictureFillsTheLargestUndistortedAreaInTheMiddle) {
    struct row {
        unsigned w, h;
        sf::IntRect picture;
    };
    const row rows[] = {
        {640, 480, {0, 0, 640, 480}},       // the game's own window
        {1280, 960, {0, 0, 1280, 960}},     // a whole factor, no bars
        {1920, 1080, {240, 0, 1440, 1080}}, // wide screen: bars left and right, factor 2.25
        {1280, 1024, {0, 32, 1280, 960}},   // taller screen: bars above and below
        {800, 480, {80, 0, 640, 480}},      // wider window, factor 1
        {641, 480, {0, 0, 640, 480}},       // one spare column stays on the right
        {1000, 700, {33, 0, 933, 700}},     // fractional factor, rounded to whole pixels
        {320, 240, {0, 0, 320, 240}},       // smaller than the picture: scaled down
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 0, 0}}, // a minimised window
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        const sf::IntRect box = display::letterbox(r.w, r.h);
        EXPECT_EQ(box, r.picture);
        // Never stretched: the shape stays 4:3 to within the rounding of one pixel.
        if (box.height > 1) {
            EXPECT_NEAR(box.width * 3.0 / box.height, 4.0, 4.0 / box.height);
        }
    }
}

TEST(Letterbox, WindowPixelsMapBackToThePicture) {
    struct row {
        unsigned w, h;
        int x, y;
        sf::Vector2i picture;
    };
    const row rows[] = {
        {640, 480, 0, 0, {0, 0}},
        {640, 480, 639, 479, {639, 479}},
        {1280, 960, 1279, 959, {639, 479}},
        {1920, 1080, 240, 0, {0, 0}},         // the picture's top-left corner
        {1920, 1080, 960, 540, {320, 240}},   // its middle
        {1920, 1080, 1679, 1079, {639, 479}}, // its bottom-right pixel
        {1920, 1080, 100, 500, {-62, 222}},   // on the left bar: outside the picture
        {1920, 1080, 1800, 500, {693, 222}},  // on the right bar
        {0, 0, 5, 7, {5, 7}},                 // no window to speak of: unchanged
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " at " +
                     std::to_string(r.x) + "," + std::to_string(r.y));
        EXPECT_EQ(display::toPicture(r.x, r.y, r.w, r.h), r.picture);
    }
}

#ifndef _WIN32
// Nothing of the window may fall off the desktop: the library alone opens it lower than the middle
// by half the difference between the screen's width and height.
TEST(Window, OpensInTheMiddleOfTheDesktop) {
    display::createWindow(sf::Style::Close);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    ASSERT_NE(desktop.width, desktop.height) << "a square screen cannot show the fault";
    const sf::Vector2u size = registry().screen.getSize();
    EXPECT_EQ(registry().screen.getPosition(),
              sf::Vector2i((static_cast<int>(desktop.width) - static_cast<int>(size.x)) / 2,
                           (static_cast<int>(desktop.height) - static_cast<int>(size.y)) / 2));
}
#endif

} // namespace
