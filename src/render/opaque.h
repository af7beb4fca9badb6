#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

// Whether every texel of `texture` has full alpha. Drawn untinted, such a picture replaces what is
// under it, so it can go out without blending (the renderer then skips reading the window) and a
// second copy drawn over it changes nothing. Reads the image back: call it when loading, not per
// frame.
bool isOpaque(const sf::Texture& texture);
bool isOpaque(const sf::Image& image);
