/*
 * Fits the game's fixed 640 x 480 picture into a window of any size. letterbox computes the
 * centred box that keeps the picture's shape, and every view set through setView gets that box as
 * its viewport. toPicture maps a window pixel back into the picture, and show paints what lies
 * outside the box black. createWindow, toggleFullscreen and remakeWindow share the style, full
 * screen flag and scale below, so a later remake builds the window as it was last chosen.
 */
#include "shell/display.h"

#include "shell/platform.h"
#include "shell/ressources.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

namespace display {

namespace {

// The style createWindow was last given, which leaving full screen returns to.
sf::Uint32 windowedStyle = sf::Style::Close;
bool isFullscreen = false;
int scale = 1;

sf::FloatRect viewportFor(const sf::Vector2u& window) {
    // A zero-sized window, for example a minimised one, gets the whole target as its viewport,
    // which avoids a division by zero.
    if (window.x == 0 || window.y == 0)
        return sf::FloatRect(0, 0, 1, 1);
    // For example, at 1920 x 1080 the box is 1440 x 1080 at left 240, so the viewport is (0.125,
    // 0, 0.75, 1).
    const sf::IntRect box = letterbox(window.x, window.y);
    return sf::FloatRect(
        static_cast<float>(box.left) / window.x, static_cast<float>(box.top) / window.y,
        static_cast<float>(box.width) / window.x, static_cast<float>(box.height) / window.y);
}

sf::View pictureView() {
    return sf::View(sf::FloatRect(0, 0, pictureWidth, pictureHeight));
}

} // namespace

sf::IntRect letterbox(unsigned windowWidth, unsigned windowHeight) {
    if (windowWidth == 0 || windowHeight == 0)
        return sf::IntRect(0, 0, static_cast<int>(windowWidth), static_cast<int>(windowHeight));
    // The smaller ratio keeps both sides inside the window. For 800 x 480 it is min(1.25, 1) = 1,
    // which gives a 640 x 480 box at left 80.
    const double scale = std::min(static_cast<double>(windowWidth) / pictureWidth,
                                  static_cast<double>(windowHeight) / pictureHeight);
    // Whole pixels: a picture edge between two pixels would blur a row of every frame.
    const int width = std::min(static_cast<int>(windowWidth),
                               static_cast<int>(std::lround(pictureWidth * scale)));
    // Each side is clamped to the window, so rounding never makes the box larger than the window.
    const int height = std::min(static_cast<int>(windowHeight),
                                static_cast<int>(std::lround(pictureHeight * scale)));
    // Integer halving puts any odd leftover pixel on the right or bottom bar.
    return sf::IntRect((static_cast<int>(windowWidth) - width) / 2,
                       (static_cast<int>(windowHeight) - height) / 2, width, height);
}

sf::Vector2i toPicture(int x, int y, unsigned windowWidth, unsigned windowHeight) {
    const sf::IntRect box = letterbox(windowWidth, windowHeight);
    if (box.width == 0 || box.height == 0)
        return sf::Vector2i(x, y);
    // Adding 0.5 samples the pixel's centre, and floor keeps bar pixels to the left or top
    // negative. At 1920 x 1080, x = 1679 gives 639.78, so 639, and x = 100 gives -62.
    auto map = [](int p, int start, int size, unsigned picture) {
        return static_cast<int>(
            std::floor((p - start + 0.5) * static_cast<double>(picture) / size));
    };
    return sf::Vector2i(map(x, box.left, box.width, pictureWidth),
                        map(y, box.top, box.height, pictureHeight));
}

void setView(sf::View view) {
    setView(registry().screen, view);
}

void setView(sf::RenderTarget& target, sf::View view) {
    // The viewport comes from the target's size at the time of the call, so a view set before a
    // resize must be applied again through windowResized.
    view.setViewport(viewportFor(target.getSize()));
    target.setView(view);
}

void usePictureView() {
    usePictureView(registry().screen);
}

void usePictureView(sf::RenderTarget& target) {
    setView(target, pictureView());
}

void windowResized() {
    sf::RenderWindow& screen = registry().screen;
    setView(screen.getView());
}

void createWindow(sf::Uint32 style) {
    sf::RenderWindow& screen = registry().screen;
    windowedStyle = style;
    // A 24-bit depth buffer, an 8-bit stencil buffer and no antialiasing.
    const sf::ContextSettings settings(24, 8, 0);
    if (isFullscreen)
        screen.create(sf::VideoMode::getDesktopMode(), "Lumenhall", sf::Style::Fullscreen,
                      settings);
    else {
        screen.create(sf::VideoMode(pictureWidth * scale, pictureHeight * scale, 32), "Lumenhall",
                      style, settings);
        platform::centreWindow(screen);
    }
    // Creating the window resets its view, so the picture view is applied again right away.
    usePictureView();
}

void toggleFullscreen() {
    isFullscreen = !isFullscreen;
    remakeWindow();
}

void remakeWindow() {
    sf::RenderWindow& screen = registry().screen;
    // The level sets its own view again before it draws; a menu keeps the picture view.
    const sf::View view = screen.getView();
    createWindow(windowedStyle);
    setView(view);
}

bool fullscreen() {
    return isFullscreen;
}

void setWindowScale(int wholeMultiple) {
    scale = std::max(1, wholeMultiple);
}

int windowScale() {
    return scale;
}

void show() {
    show(registry().screen);
}

void show(sf::RenderWindow& screen) {
    const sf::Vector2u size = screen.getSize();
    const sf::IntRect box = letterbox(size.x, size.y);
    // Bars are drawn only when the box leaves part of the window uncovered. They are drawn in a
    // view of plain window pixels, and the game's view is then restored.
    if (box.left > 0 || box.top > 0 || box.width < static_cast<int>(size.x) ||
        box.height < static_cast<int>(size.y)) {
        const sf::View drawn = screen.getView();
        screen.setView(sf::View(sf::FloatRect(0, 0, size.x, size.y)));
        sf::RectangleShape bar;
        bar.setFillColor(sf::Color::Black);
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        const float left = box.left, top = box.top;
        const float right = box.left + box.width, bottom = box.top + box.height;
        // The top and bottom bars span the whole width, and the two side bars only the height
        // between them.
        const sf::FloatRect bars[] = {{0, 0, w, top},
                                      {0, bottom, w, h - bottom},
                                      {0, top, left, bottom - top},
                                      {right, top, w - right, bottom - top}};
        for (const sf::FloatRect& r : bars) {
            // Empty bars are skipped: the box usually touches two sides of the window.
            if (r.width <= 0 || r.height <= 0)
                continue;
            bar.setPosition(r.left, r.top);
            bar.setSize({r.width, r.height});
            screen.draw(bar);
        }
        screen.setView(drawn);
    }
    screen.display();
}

sf::Texture capturePicture() {
    return capturePicture(registry().screen);
}

sf::Texture capturePicture(const sf::RenderWindow& screen) {
    const sf::Vector2u size = screen.getSize();
    sf::Texture window;
    sf::Texture picture;
    // An empty texture is returned when the window has no size or no texture can be made.
    if (size.x == 0 || size.y == 0 || !window.create(size.x, size.y))
        return picture;
    window.update(screen);
    const sf::IntRect box = letterbox(size.x, size.y);
    // At exactly 640 x 480 the window already is the picture.
    if (box == sf::IntRect(0, 0, pictureWidth, pictureHeight))
        return window;
    sf::RenderTexture target;
    if (!target.create(pictureWidth, pictureHeight))
        return picture;
    // Smoothing averages pixels as the larger box shrinks back; at 1920 x 1080 the sprite scales
    // 1440 x 1080 by 640 / 1440.
    window.setSmooth(true);
    sf::Sprite sprite(window, box);
    sprite.setScale(static_cast<float>(pictureWidth) / box.width,
                    static_cast<float>(pictureHeight) / box.height);
    target.clear();
    target.draw(sprite);
    target.display();
    // Copied out, because the texture belongs to `target`, which ends with this function.
    picture = target.getTexture();
    return picture;
}

} // namespace display
