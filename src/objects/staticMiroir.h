#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A straight mirror on a black arm. Beams that end near it bounce off.
class staticMiroir {
  public:
    line segment; // the reflecting side
    sf::Sprite sprite;
    int anchorX = 0; // far end of the arm, drawn from the midpoint
    int anchorY = 0;
    int midX = 0; // midpoint of the segment, truncated
    int midY = 0;
    int angle = 0; // direction of the segment, degrees counter-clockwise

    staticMiroir(int x1, int y1, int x2, int y2, int anchorX, int anchorY);
    void draw(sf::RenderTarget& target) const;
};
