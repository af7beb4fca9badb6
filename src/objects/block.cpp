#include "objects/block.h"

#include "render/wallBatch.h"
#include "shell/ressources.h"

namespace {
constexpr int tileSize = 32;

// The tile images down each column, continuing into the next column: 1, 2, 3, 3.
const sf::Texture* const tilePattern[] = {&img_block1, &img_block2, &img_block3, &img_block3};
} // namespace

block::block(int x, int y, int width, int height) {
    sprite.setTexture(img_block1, true);
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    rect = rectangle(x, x + width - 1, y + height - 1, y);
    const wallLayout layout = layoutWall(width, height);
    tiled = layout.tiled;
    tilesX = layout.tilesX;
    tilesY = layout.tilesY;
    sprite.setScale(layout.scale);
}

wallLayout layoutWall(int width, int height) {
    wallLayout layout;
    if (width == tileSize && height == tileSize)
        return layout;
    if (width % tileSize != 0 || height % tileSize != 0) {
        layout.scale = sf::Vector2f((width - 1) / 31.0f, (height - 1) / 31.0f);
        return layout;
    }
    layout.tiled = true;
    layout.tilesX = width / tileSize;
    layout.tilesY = height / tileSize;
    return layout;
}

block::block(int x, int y, int width, int height, bool) : visible(false) {
    rect = rectangle(x, x + width - 1, y + height - 1, y);
}

void block::addTo(wallBatch& batch) const {
    if (!visible)
        return;
    if (!tiled) {
        batch.add(*sprite.getTexture(), sprite.getPosition(), sprite.getScale());
        return;
    }
    const int left = static_cast<int>(rect.x1);
    const int top = static_cast<int>(rect.y1);
    int counter = 0;
    for (int i = 0; i < tilesX; ++i) {
        for (int j = 0; j < tilesY; ++j) {
            batch.add(*tilePattern[counter], sf::Vector2f(left + tileSize * i, top + tileSize * j),
                      {1, 1});
            counter = (counter + 1) % 4;
        }
    }
}

void block::draw() {
    wallBatch batch;
    addTo(batch);
    batch.draw(screen);
}
