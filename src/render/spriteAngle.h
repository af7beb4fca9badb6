#pragma once

#include <SFML/Graphics/Sprite.hpp>

// Game angles turn counter-clockwise on screen; the library turns clockwise.
inline void setAngle(sf::Sprite& sprite, float degrees) {
    sprite.setRotation(-degrees);
}
