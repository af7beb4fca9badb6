#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// The small square the player steers. x and y are authoritative; rect follows them through
// updateGeometry().
class hero {
  public:
    rectangle rect;    // always (x, y) to (x + 29, y + 29)
    sf::Sprite sprite; // colour set by the level before each draw (tint of unselected heroes)
    float x = 0;       // left edge, world pixels
    float y = 0;       // top edge, world pixels
    float speedX = 0;  // pixels per frame
    float speedY = 0;  // pixels per frame, positive downward
    int health;        // hit points; dies below 1
    bool facingLeft = true;

    hero();
    hero(float x, float y);
    void setPosition(float x, float y);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
};
