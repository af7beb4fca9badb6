#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

// A small creature that paces back and forth, lights its fuse when a hero comes close or
// something lands on it, and explodes.
class creeper {
  public:
    float x, y;    // the creature's point: its middle, 16 pixels below its top
    float speedX;  // pixels per frame; its sign flips when it turns
    int exploding; // 0 while walking, non-zero once the fuse is lit
    sf::Sprite sprite;
    rectangle rect; // a flat sensor across its head, to notice a block resting on it
    int timer;      // walking animation while walking; the fuse once lit. Never negative.

    creeper(int x, int y);
    void updateGeometry();
    void draw(sf::RenderTarget& target) const;
    // Horizontal sway of the walking sprite, pixels.
    int waddle() const;
};
