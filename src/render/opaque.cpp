#include "render/opaque.h"

#include <SFML/Graphics/Image.hpp>

#include <map>

namespace {

struct knownImage {
    sf::Vector2u size;
    unsigned int handle; // a change means the image was reloaded
    bool opaque;
};

} // namespace

bool isOpaque(const sf::Texture& texture) {
    static std::map<const sf::Texture*, knownImage> known;
    const sf::Vector2u size = texture.getSize();
    const auto it = known.find(&texture);
    if (it != known.end() && it->second.size == size &&
        it->second.handle == texture.getNativeHandle())
        return it->second.opaque;
    bool opaque = size.x > 0 && size.y > 0;
    if (opaque) {
        const sf::Image image = texture.copyToImage();
        const sf::Uint8* pixels = image.getPixelsPtr();
        for (std::size_t i = 3; i < std::size_t(size.x) * size.y * 4 && opaque; i += 4)
            opaque = pixels[i] == 255;
    }
    known[&texture] = {size, texture.getNativeHandle(), opaque};
    return opaque;
}
