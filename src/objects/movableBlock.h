#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A 32 x 32 block that heroes push and that falls.
class movableBlock {
  public:
    rectangle rect;
    sf::Sprite sprite;
    float x = 0; // top-left corner, world pixels
    float y = 0;
    float speedX = 0; // pixels per frame
    float speedY = 0; // pixels per frame, positive downward

    movableBlock(int x, int y);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
};
