#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

class wallBatch;

// How a wall of this size is drawn: one image, stretched unless it is 32 x 32, or a grid of 32 x 32
// tiles when both sides are multiples of 32.
struct wallLayout {
    bool tiled = false;
    int tilesX = 0;
    int tilesY = 0;
    sf::Vector2f scale{1, 1}; // of the single image
};
wallLayout layoutWall(int width, int height);

// A wall: tiled from the three wall images, stretched from one, or solid and never drawn.
class block {
  public:
    rectangle rect;
    sf::Sprite sprite;
    int tilesX = 0; // 32-pixel tile columns, tiled walls only
    int tilesY = 0; // 32-pixel tile rows, tiled walls only
    bool tiled = false;
    bool visible = true;

    block(int x, int y, int width, int height);
    // Solid but never drawn; the flag is unused.
    block(int x, int y, int width, int height, bool flag);
    virtual ~block() = default;
    block(const block&) = default;
    block& operator=(const block&) = default;

    virtual void draw(sf::RenderTarget& target) const;
    // Adds this wall's quads to `batch`, exactly as draw() would paint them.
    void addTo(wallBatch& batch) const;
};
