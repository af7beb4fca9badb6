#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A 32 x 32 block that trembles once something rests on it and then drops.
class fallingBlock {
  public:
    rectangle rect;
    sf::Sprite sprite;
    float x = 0; // top-left corner, world pixels
    float y = 0;
    float speedY = 0;   // fall speed, pixels per frame
    int shakeTimer = 0; // 0 until first stood on, then frames since, counting for good

    fallingBlock(float x, float y);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
};
