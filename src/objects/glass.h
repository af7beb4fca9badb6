#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A 32 x 32 pushable block that beams melt from the top down.
class glass {
  public:
    rectangle rect;
    sf::Sprite sprite;
    float x = 0; // top-left corner, world pixels; moves down as the glass melts
    float y = 0;
    float speedX = 0;   // pixels per frame
    float speedY = 0;   // pixels per frame, positive downward
    float extentY = 31; // height minus one; shrinks under a beam
    float extentX = 31; // width minus one

    glass(int x, int y);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
};
