#include "common/levelShot.h"

#include "level/level.h"
#include "shell/ressources.h"
#include "shell/window.h"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

namespace {

// A damaged view record must not ask for gigabytes of picture.
constexpr long long largestSide = 16384;

int side(int low, int high, int window) {
    const long long size = static_cast<long long>(high) - low;
    return static_cast<int>(std::clamp<long long>(size, window, largestSide));
}

} // namespace

sf::Image drawWholeLevel(const level& original) {
    sf::RenderWindow& screen = registry().screen;
    const int w = static_cast<int>(windowWidth);
    const int h = static_cast<int>(windowHeight);
    const int width = side(original.viewLeft, original.viewRight, w);
    const int height = side(original.viewTop, original.viewBottom, h);
    sf::Image whole;
    whole.create(width, height, sf::Color::Black);

    // A copy whose camera the pieces place: the level itself is left as it was.
    level lvl = original;
    const sf::View windowView = screen.getView();
    lvl.fixedCamera = true;
    lvl.view.setSize(static_cast<float>(w), static_cast<float>(h));
    sf::Texture grab;
    grab.create(w, h);
    for (int y = 0; y < height; y += h) {
        for (int x = 0; x < width; x += w) {
            // The last piece of a row or column overlaps the one before instead of leaving
            // the area.
            const int px = std::min(x, width - w);
            const int py = std::min(y, height - h);
            lvl.cameraX = lvl.viewLeft + px + w / 2;
            lvl.cameraY = lvl.viewTop + py + h / 2;
            screen.clear();
            lvl.draw(screen);
            grab.update(screen);
            whole.copy(grab.copyToImage(), px, py);
        }
    }
    screen.setView(windowView);
    return whole;
}
