#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Collects untinted, unrotated sprites as quads, one vertex array per texture, so that a few
// hundred wall tiles cost a few draw calls instead of hundreds. Sprites outside the culling area
// are dropped. Textures are drawn in the order they first appeared.
class wallBatch {
  public:
    void setCulling(const sf::FloatRect& area) {
        cull = area;
        culling = true;
    }
    // A sprite showing the whole of `texture` with its top-left corner at `position`.
    void add(const sf::Texture& texture, sf::Vector2f position, sf::Vector2f scale);
    void draw(sf::RenderTarget& target) const;
    // Empties the batch but keeps its memory for the next frame.
    void clear();
    std::size_t quadCount() const;

  private:
    struct group {
        const sf::Texture* texture;
        std::vector<sf::Vertex> vertices;
    };
    std::vector<group> groups;
    sf::FloatRect cull;
    bool culling = false;
};
