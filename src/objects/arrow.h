#pragma once

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// A shot from a launcher: flies in a straight line, then sticks where its tip meets something.
class arrow {
  public:
    point tip;          // the point used for hit tests, always (x, y)
    float x, y;         // world pixels
    float speedX;       // pixels per frame
    float speedY;       // pixels per frame, positive downward
    sf::Sprite sprite;  // its rotation is set once, from the launch direction
    bool stuck = false; // has hit something and stopped
    int alpha = 255;    // opacity while it falls and fades after losing its hold

    arrow(float x, float y, float speedX, float speedY);
    void step();
    // Its quads, to be drawn with img_arrow under normal blending.
    void addTo(std::vector<sf::Vertex>& quads) const;
};
