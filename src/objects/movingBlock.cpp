/*
 * Builds a block's inclusive rectangle and sprite from its top-left corner and size, and draws it
 * either as one scaled sprite or as a grid of copies of one tile. Moving it means changing x or y,
 * then calling updateGeometry.
 */
#include "objects/movingBlock.h"

#include "objects/block.h"
#include "shell/ressources.h"

namespace {
constexpr int tileSize = 32;
} // namespace

movingBlock::movingBlock(int px, int py, int w, int h, float sx, float sy)
    : rect(px, px + w - 1, py + h - 1, py), x(px), y(py), speedX(sx), speedY(sy), width(w),
      height(h) {
    useImage(sprite, &ressources::img_block3);
    sprite.setPosition(x, y);
    // Laid out as a wall is, but every tile shows the same image.
    const wallLayout layout = layoutWall(w, h);
    tiled = layout.tiled;
    tilesX = layout.tilesX;
    tilesY = layout.tilesY;
    sprite.setScale(layout.scale);
}

void movingBlock::updateGeometry() {
    rect = rectangle(x, x + width - 1, y + height - 1, y);
    sprite.setPosition(x, y);
}

void movingBlock::draw(sf::RenderTarget& target) const {
    if (!tiled) {
        target.draw(sprite);
        return;
    }
    sf::Sprite tile = sprite;
    const int left = toPixel(rect.x1);
    const int top = toPixel(rect.y1);
    for (int i = 0; i < tilesX; ++i) {
        for (int j = 0; j < tilesY; ++j) {
            // Tile (i, j) sits 32 i pixels right of and 32 j pixels below the corner: with tilesX
            // 3 the columns start at left, left + 32 and left + 64.
            tile.setPosition(static_cast<float>(left + tileSize * i),
                             static_cast<float>(top + tileSize * j));
            target.draw(tile);
        }
    }
}
