#include "render/wallBatch.h"

void wallBatch::add(const sf::Texture& texture, sf::Vector2f position, sf::Vector2f scale) {
    const sf::Vector2u size = texture.getSize();
    if (size.x == 0 || size.y == 0)
        return;
    const float w = size.x * scale.x, h = size.y * scale.y;
    if (culling && !cull.intersects(sf::FloatRect(position.x, position.y, w, h)))
        return;
    group* target = nullptr;
    for (group& g : groups) {
        if (g.texture == &texture)
            target = &g;
    }
    if (!target) {
        groups.push_back({&texture, {}});
        target = &groups.back();
    }
    const float tw = static_cast<float>(size.x), th = static_cast<float>(size.y);
    const float x = position.x, y = position.y;
    // Two triangles per quad: the vertex array then needs no primitive restart.
    const sf::Vertex corners[6] = {
        {{x, y}, {0, 0}}, {{x + w, y}, {tw, 0}},      {{x + w, y + h}, {tw, th}},
        {{x, y}, {0, 0}}, {{x + w, y + h}, {tw, th}}, {{x, y + h}, {0, th}},
    };
    target->vertices.insert(target->vertices.end(), corners, corners + 6);
}

void wallBatch::draw(sf::RenderTarget& target) const {
    for (const group& g : groups) {
        if (!g.vertices.empty())
            target.draw(g.vertices.data(), g.vertices.size(), sf::Triangles, g.texture);
    }
}

void wallBatch::clear() {
    for (group& g : groups)
        g.vertices.clear();
}

std::size_t wallBatch::quadCount() const {
    std::size_t n = 0;
    for (const group& g : groups)
        n += g.vertices.size() / 6;
    return n;
}
