#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Collects untinted, unrotated sprites as quads and draws them in one call, in the order they
// were added, so that where walls overlap the later one covers the earlier as separate sprites
// would. Their images are copied side by side into one shared texture, rebuilt only when an
// image is new or reloaded. Sprites outside the culling area are dropped.
class wallBatch {
  public:
    void setCulling(const sf::FloatRect& area) {
        cull = area;
        culling = true;
    }
    // The culling area, or null when everything is kept.
    const sf::FloatRect* cullingArea() const { return culling ? &cull : nullptr; }
    // A sprite showing the whole of `texture` with its top-left corner at `position`.
    void add(const sf::Texture& texture, sf::Vector2f position, sf::Vector2f scale);
    void draw(sf::RenderTarget& target) const;
    // Empties the batch but keeps its memory for the next frame.
    void clear() {
        vertices.clear();
        allOpaque = true;
    }
    std::size_t quadCount() const { return vertices.size() / 6; }

  private:
    std::vector<sf::Vertex> vertices; // two triangles per quad, texture coordinates in the atlas
    sf::FloatRect cull;
    bool culling = false;
    bool allOpaque = true; // every image added since clear() has full alpha everywhere
};
