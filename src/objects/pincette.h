#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Graphics/Sprite.hpp>

// Pincers that carry a hero across the screen in a scripted scene, then let it drop.
class pincette {
  public:
    int timer = 0; // frames since the level began
    sf::Sprite sprite;
    sf::Sprite heroSprite; // the hero they hold, a little narrower

    pincette();
    void step();
    void draw(sf::RenderTarget& target) const;
    // Where the path puts the pincers at `timer`; the held hero hangs below.
    sf::Vector2f pathPoint() const;
    // How far the hero has dropped below the pincers, pixels.
    double heroDrop() const;
};
