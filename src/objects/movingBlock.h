#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A block that travels in a straight line at a constant speed, turning back at what it cannot
// push away. x and y are authoritative; rect follows them through updateGeometry().
class movingBlock {
  public:
    rectangle rect;
    sf::Sprite sprite;
    int tilesX = 0; // 32-pixel tile columns, tiled blocks only
    int tilesY = 0; // 32-pixel tile rows, tiled blocks only
    bool tiled = false;
    float x = 0; // top-left corner, world pixels
    float y = 0;
    float speedX = 0; // pixels per frame
    float speedY = 0; // pixels per frame, positive downward
    float width = 0;
    float height = 0;

    movingBlock(int x, int y, int width, int height, float speedX, float speedY);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
};
