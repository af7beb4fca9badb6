#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

// Some drawing shortcuts need to know what an image holds: its pixels are read back from the
// texture once and kept. A texture that comes back with another size or handle (an image
// reloaded) is read again, and its `version` changes, so that what is worked out from the pixels
// can be kept beside it and redone when the pixels change.
struct textureTexels {
    sf::Vector2u size;
    unsigned int handle = 0;
    unsigned int version = 0; // never 0 once read: 0 stands for "not worked out yet"
    sf::Image image;
};

const textureTexels& texelsOf(const sf::Texture& texture);
