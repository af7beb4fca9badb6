/*
 * Keeps a CPU copy of each texture's pixels, keyed by its address, and reads it again when the
 * size or native handle changes; each read gets a new version number.
 */
#include "render/texels.h"

#include <map>

const textureTexels& texelsOf(const sf::Texture& texture) {
    static std::map<const sf::Texture*, textureTexels> known;
    static unsigned int reads = 0;
    textureTexels& t = known[&texture];
    if (t.version == 0 || t.size != texture.getSize() || t.handle != texture.getNativeHandle()) {
        t.size = texture.getSize();
        t.handle = texture.getNativeHandle();
        t.image = texture.copyToImage();
        t.version = ++reads;
    }
    return t;
}
