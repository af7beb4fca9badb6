#include "render/opaque.h"

#include "render/texels.h"

bool isOpaque(const sf::Texture& texture) {
    const textureTexels& texels = texelsOf(texture);
    if (texels.size.x == 0 || texels.size.y == 0)
        return false;
    const sf::Uint8* pixels = texels.image.getPixelsPtr();
    const std::size_t bytes = std::size_t(texels.size.x) * texels.size.y * 4;
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4)
        if (pixels[alpha] != 255)
            return false;
    return true;
}
