#include "fx/particule.h"

#include "render/litArea.h"
#include "render/shapes.h"

#include <SFML/Graphics/Texture.hpp>

void particule::draw(sf::RenderTarget& target) const {
    target.draw(sprite, sf::RenderStates(blend));
}

namespace {

// Fully faded under normal or additive blending: it adds nothing to any pixel, colour or alpha.
// Flames and debris spend a third of their lives so, and filling them costs as much as lit ones.
bool invisible(const particule& p) {
    return p.sprite.getColor().a == 0 && (p.blend == sf::BlendAlpha || p.blend == sf::BlendAdd);
}

} // namespace

void drawParticuleBatch(const std::list<particule>& particules, sf::RenderTarget& target,
                        std::vector<sf::Vertex>& scratch) {
    auto it = particules.begin();
    while (it != particules.end()) {
        if (invisible(*it)) {
            ++it;
            continue;
        }
        const sf::Texture* texture = it->sprite.getTexture();
        const sf::BlendMode blend = it->blend;
        scratch.clear();
        // What draws nothing does not split a batch.
        for (; it != particules.end(); ++it) {
            if (invisible(*it))
                continue;
            if (it->sprite.getTexture() != texture || it->blend != blend)
                break;
            if (blend == sf::BlendAdd)
                appendLitSprite(scratch, it->sprite);
            else
                appendSprite(scratch, it->sprite);
        }
        if (texture == nullptr)
            continue; // a sprite without an image shows nothing
        sf::RenderStates states(blend);
        states.texture = texture;
        target.draw(scratch.data(), scratch.size(), sf::Triangles, states);
    }
}
