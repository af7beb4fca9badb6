#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Graphics/Sprite.hpp>

// A picture placed for looks only: no collision, no behaviour.
class decor {
  public:
    sf::Sprite sprite; // without an image for an unknown type, and then draws nothing

    decor(int x, int y, int type);
    void draw(sf::RenderTarget& target) const;
    // Where it paints every pixel over, in level pixels; empty when any of it shows through.
    sf::IntRect opaqueArea() const;
};

// How many types of decoration there are: level files number them from 0.
int decorTypeCount();
