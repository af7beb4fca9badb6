/*
 * Builds walls and turns each visible one into quads for a wall batch. layoutWall picks one of
 * three ways to draw a wall: a single image at its own size, a single stretched image, or a grid
 * of 32-pixel tiles. addTo adds one quad per tile and, when the batch gives a culling area, only
 * for the tiles in view. draw reuses addTo through a one-wall batch.
 */
#include "objects/block.h"

#include "render/wallBatch.h"
#include "shell/ressources.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int tileSize = 32;

// The tile images down each column, continuing into the next column: 1, 2, 3, 3.
sf::Texture ressources::*const tilePattern[] = {&ressources::img_block1, &ressources::img_block2,
                                                &ressources::img_block3, &ressources::img_block3};
} // namespace

block::block(int x, int y, int width, int height) {
    useImage(sprite, &ressources::img_block1);
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    // Inclusive bounds: a 32-pixel-wide wall at x spans x to x + 31.
    rect = rectangle(x, x + width - 1, y + height - 1, y);
    const wallLayout layout = layoutWall(width, height);
    tiled = layout.tiled;
    tilesX = layout.tilesX;
    tilesY = layout.tilesY;
    sprite.setScale(layout.scale);
}

wallLayout layoutWall(int width, int height) {
    wallLayout layout;
    // Exactly 32 x 32 keeps the defaults: one image, scale 1, not tiled.
    if (width == tileSize && height == tileSize)
        return layout;
    if (width % tileSize != 0 || height % tileSize != 0) {
        // A 48 x 20 wall gives a scale of 47/31 by 19/31.
        layout.scale = sf::Vector2f((width - 1) / 31.0f, (height - 1) / 31.0f);
        return layout;
    }
    // A 96 x 64 wall gives 3 columns by 2 rows of unscaled tiles.
    layout.tiled = true;
    layout.tilesX = width / tileSize;
    layout.tilesY = height / tileSize;
    return layout;
}

// No texture is set and tiled stays false; addTo returns at once because visible is false.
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
    const ressources& images = registry();
    const float left = rect.x1;
    const float top = rect.y1;
    // Only the tiles in view are visited: a wall thousands of tiles wide costs what it shows.
    int firstColumn = 0, lastColumn = tilesX - 1, firstRow = 0, lastRow = tilesY - 1;
    if (const sf::FloatRect* area = batch.cullingArea()) {
        const auto tileIndex = [](double offset) {
            // Floors the offset into whole tiles, clamped to [-1, 2e9] so the cast to int cannot
            // overflow. With the wall at 0, a view from 100 to 740 gives columns 3 to 23. A view
            // wholly before the wall gives -1, which leaves the loop empty.
            return static_cast<int>(std::max(-1.0, std::min(2e9, std::floor(offset / tileSize))));
        };
        firstColumn = std::max(firstColumn, tileIndex(area->left - left));
        lastColumn = std::min(lastColumn, tileIndex(area->left + area->width - left));
        firstRow = std::max(firstRow, tileIndex(area->top - top));
        lastRow = std::min(lastRow, tileIndex(area->top + area->height - top));
    }
    for (int i = firstColumn; i <= lastColumn; ++i) {
        for (int j = firstRow; j <= lastRow; ++j) {
            // The pattern runs down each column and on into the next.
            const int counter = static_cast<int>((static_cast<long long>(i) * tilesY + j) % 4);
            batch.add(images.*tilePattern[counter],
                      sf::Vector2f(left + tileSize * i, top + tileSize * j), {1, 1});
        }
    }
}

void block::draw(sf::RenderTarget& target) const {
    // A one-wall batch gives the same pixels as the batched path.
    wallBatch batch;
    addTo(batch);
    batch.draw(target);
}
