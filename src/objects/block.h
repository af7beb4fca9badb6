#pragma once

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

class wallBatch;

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

    virtual void draw();
    // Adds this wall's quads to `batch`, exactly as draw() would paint them.
    void addTo(wallBatch& batch) const;
};
