/*
 * Tells whether a picture has full alpha everywhere by scanning the alpha byte of each RGBA pixel;
 * a texture is checked through its cached image.
 */
#include "render/opaque.h"

#include "render/texels.h"

bool isOpaque(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    // An empty image counts as not opaque.
    if (size.x == 0 || size.y == 0)
        return false;
    const sf::Uint8* pixels = image.getPixelsPtr();
    const std::size_t bytes = std::size_t(size.x) * size.y * 4;
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4)
        if (pixels[alpha] != 255)
            return false;
    return true;
}

bool isOpaque(const sf::Texture& texture) {
    return isOpaque(texelsOf(texture).image);
}
