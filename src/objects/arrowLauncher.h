#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Sprite.hpp>

// Fires arrows when one of its triggers asks. Solid through an undrawn block the loader adds.
class arrowLauncher {
  public:
    float x, y; // top-left corner of its 32-pixel square
    sf::Sprite sprite;
    sf::Sound sound; // the shot; a copied launcher gets its own sound on the same buffer
    float angle;     // direction of its shots, degrees counter-clockwise

    arrowLauncher(float x, float y, float angle);
    void draw(sf::RenderTarget& target) const;
};
