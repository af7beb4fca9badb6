#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

class hero;

// A ghost wall: solid always, visible only as the controlled hero comes near.
class invisibleBlock {
  public:
    rectangle rect;
    sf::Sprite sprite;

    invisibleBlock(int x, int y, int width, int height);
    // Opacity 0 to 255 for a hero whose centre is `distance` pixels from the wall's centre.
    static int opacityAt(float distance);
    void draw(sf::RenderTarget& target, const hero& h) const;
};
