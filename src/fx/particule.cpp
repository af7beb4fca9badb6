#include "fx/particule.h"

#include "shell/ressources.h"

#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>

void particule::draw() const {
    draw(screen);
}

void particule::draw(sf::RenderTarget& target) const {
    target.draw(sprite, sf::RenderStates(blend));
}

namespace {

// The sprite's quad in world coordinates, as two triangles, in the same corner order as the
// library's own sprite.
void appendQuad(const sf::Sprite& sprite, std::vector<sf::Vertex>& out) {
    const sf::IntRect rect = sprite.getTextureRect();
    const float w = static_cast<float>(std::abs(rect.width));
    const float h = static_cast<float>(std::abs(rect.height));
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const float right = left + rect.width;
    const float bottom = top + rect.height;
    const sf::Transform& t = sprite.getTransform();
    const sf::Color c = sprite.getColor();
    const sf::Vertex corners[4] = {
        sf::Vertex(t.transformPoint(0, 0), c, sf::Vector2f(left, top)),
        sf::Vertex(t.transformPoint(0, h), c, sf::Vector2f(left, bottom)),
        sf::Vertex(t.transformPoint(w, 0), c, sf::Vector2f(right, top)),
        sf::Vertex(t.transformPoint(w, h), c, sf::Vector2f(right, bottom)),
    };
    for (int i : {0, 1, 2, 2, 1, 3})
        out.push_back(corners[i]);
}

} // namespace

void drawParticuleBatch(const std::list<particule>& particules, sf::RenderTarget& target,
                        std::vector<sf::Vertex>& scratch) {
    auto it = particules.begin();
    while (it != particules.end()) {
        const sf::Texture* texture = it->sprite.getTexture();
        const sf::BlendMode blend = it->blend;
        scratch.clear();
        for (; it != particules.end() && it->sprite.getTexture() == texture && it->blend == blend;
             ++it)
            appendQuad(it->sprite, scratch);
        if (texture == nullptr)
            continue; // a sprite without an image shows nothing
        sf::RenderStates states(blend);
        states.texture = texture;
        target.draw(scratch.data(), scratch.size(), sf::Triangles, states);
    }
}
