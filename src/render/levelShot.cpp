#include "render/levelShot.h"

#include "level/level.h"
#include "shell/ressources.h"
#include "shell/window.h"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <list>
#include <vector>

namespace {

// A damaged view record must not ask for gigabytes of picture.
constexpr long long largestSide = 16384;

int side(int low, int high, int window) {
    const long long size = static_cast<long long>(high) - low;
    return static_cast<int>(std::clamp<long long>(size, window, largestSide));
}

} // namespace

sf::Image drawWholeLevel(level& lvl) {
    const int w = static_cast<int>(windowWidth);
    const int h = static_cast<int>(windowHeight);
    const int width = side(lvl.viewLeft, lvl.viewRight, w);
    const int height = side(lvl.viewTop, lvl.viewBottom, h);
    sf::Image whole;
    whole.create(width, height, sf::Color::Black);

    const bool wasFixed = lvl.fixedCamera;
    const int cameraX = lvl.cameraX;
    const int cameraY = lvl.cameraY;
    const sf::View windowView = screen.getView();
    const sf::Vector2f viewSize = lvl.view.getSize();
    lvl.fixedCamera = true;
    // A text box is a modal loop waiting for a key: in a picture it would wait forever.
    std::list<textpopup> boxes;
    std::vector<int> boxRequests;
    boxes.swap(lvl.textpopups);
    boxRequests.swap(lvl.textpopupRequests);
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
            lvl.draw();
            grab.update(screen);
            whole.copy(grab.copyToImage(), px, py);
        }
    }
    boxes.swap(lvl.textpopups);
    boxRequests.swap(lvl.textpopupRequests);
    lvl.fixedCamera = wasFixed;
    lvl.cameraX = cameraX;
    lvl.cameraY = cameraY;
    lvl.view.setSize(viewSize);
    screen.setView(windowView);
    return whole;
}
