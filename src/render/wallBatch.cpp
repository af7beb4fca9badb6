#include "render/wallBatch.h"

#include "render/opaque.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>

namespace {

// The images of all batches side by side in one texture, each at its own x offset.
struct atlas {
    // The source is only compared, never read once its slot is made: the atlas may be laid out
    // again after a texture that was drawn once is gone, so each slot keeps its own pixels.
    struct slot {
        const sf::Texture* source;
        sf::Vector2u size;   // when laid out
        unsigned int handle; // a change means the image was reloaded
        float offset;        // x of the image in the atlas, pixels
        sf::Image pixels;
        bool opaque; // every texel of the image has full alpha
    };
    std::vector<slot> slots;
    sf::Texture texture;
    bool stale = true;

    // The slot of `source`, added at the right end when new; its offset never changes.
    const slot& find(const sf::Texture& source) {
        for (slot& s : slots) {
            if (s.source != &source)
                continue;
            if (s.size != source.getSize()) {
                // Reloaded at another size: lay the atlas out afresh (quads already added this
                // frame may show the wrong image, once).
                slots.clear();
                break;
            }
            if (s.handle != source.getNativeHandle())
                take(s, source);
            return s;
        }
        const float offset = slots.empty() ? 0 : slots.back().offset + slots.back().size.x;
        slots.push_back({&source, source.getSize(), 0, offset, sf::Image(), false});
        take(slots.back(), source);
        return slots.back();
    }

    // Copies the image into its slot now, while the texture is there to read.
    void take(slot& s, const sf::Texture& source) {
        s.handle = source.getNativeHandle();
        s.pixels = source.copyToImage();
        s.opaque = isOpaque(s.pixels);
        stale = true;
    }

    const sf::Texture& current() {
        if (!stale)
            return texture;
        unsigned int width = 0, height = 0;
        for (const slot& s : slots) {
            width = std::max(width, static_cast<unsigned int>(s.offset) + s.size.x);
            height = std::max(height, s.size.y);
        }
        sf::Image strip;
        strip.create(width, height, sf::Color::Transparent);
        for (const slot& s : slots) {
            if (s.size.x > 0 && s.size.y > 0)
                strip.copy(s.pixels, static_cast<unsigned int>(s.offset), 0);
        }
        texture.loadFromImage(strip);
        stale = false;
        return texture;
    }
};

atlas& sharedAtlas() {
    static atlas instance;
    return instance;
}

} // namespace

void wallBatch::add(const sf::Texture& texture, sf::Vector2f position, sf::Vector2f scale) {
    const sf::Vector2u size = texture.getSize();
    if (size.x == 0 || size.y == 0)
        return;
    const float w = size.x * scale.x, h = size.y * scale.y;
    if (culling && !cull.intersects(sf::FloatRect(position.x, position.y, w, h)))
        return;
    const auto& slot = sharedAtlas().find(texture);
    const float u = slot.offset;
    allOpaque = allOpaque && slot.opaque;
    const float tw = static_cast<float>(size.x), th = static_cast<float>(size.y);
    const float x = position.x, y = position.y;
    // Two triangles per quad: the vertex array then needs no primitive restart.
    const sf::Vertex corners[6] = {
        {{x, y}, {u, 0}}, {{x + w, y}, {u + tw, 0}},      {{x + w, y + h}, {u + tw, th}},
        {{x, y}, {u, 0}}, {{x + w, y + h}, {u + tw, th}}, {{x, y + h}, {u, th}},
    };
    vertices.insert(vertices.end(), corners, corners + 6);
}

void wallBatch::draw(sf::RenderTarget& target) const {
    if (vertices.empty())
        return;
    // Opaque images replace what lies under them, as blending them would: the software renderer
    // then need not read the window back.
    const sf::RenderStates states(allOpaque ? sf::BlendNone : sf::BlendAlpha,
                                  sf::Transform::Identity, &sharedAtlas().current(), nullptr);
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
}
