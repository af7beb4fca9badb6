/*
 * Builds a glass block and rescales its image to its current extents.
 */
#include "objects/glass.h"

#include "shell/ressources.h"

namespace {
constexpr float fullExtent = 31; // the image's own size minus one
} // namespace

// Starts at its full 32 x 32 at scale 1.
glass::glass(int px, int py) : rect(px, px + fullExtent, py + fullExtent, py), x(px), y(py) {
    useImage(sprite, &ressources::img_glass);
    sprite.setPosition(x, y);
}

void glass::updateGeometry() {
    rect = rectangle(x, x + extentX, y + extentY, y);
    sprite.setPosition(x, y);
    // Scales from the top-left corner: an extentY of 15.5 draws half the image's height.
    sprite.setScale(extentX / fullExtent, extentY / fullExtent);
}

void glass::draw(sf::RenderTarget& target) const {
    target.draw(sprite);
}
