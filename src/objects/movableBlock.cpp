/*
 * Keeps a crate's collision rectangle and sprite at its top-left corner (x, y); after changing x
 * or y, callers call updateGeometry to rebuild both.
 */
#include "objects/movableBlock.h"

#include "shell/ressources.h"

namespace {
constexpr float extent = 31; // inclusive bounds of the 32 x 32 block
} // namespace

movableBlock::movableBlock(int px, int py) : rect(px, px + extent, py + extent, py), x(px), y(py) {
    useImage(sprite, &ressources::img_crate);
    sprite.setPosition(x, y);
}

void movableBlock::updateGeometry() {
    rect = rectangle(x, x + extent, y + extent, y);
    sprite.setPosition(x, y);
}

void movableBlock::draw(sf::RenderTarget& target) const {
    target.draw(sprite);
}
