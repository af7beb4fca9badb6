#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// The glow along an arc's segment is four widening additive lines with outlines, a stack of
// bands of one colour each. Painting the bands as quads cost thirteen quads a segment, and the
// arcs' thousands of little triangles were most of the frame; the bands summed once into a row
// of texels cost one quad.
namespace arcGlow {

// Built on first use: one texel per pixel across the glow, not smoothed.
const sf::Texture& texture();
// The glow of the segment from p to q, as one quad to be drawn additively with texture().
void appendGlow(std::vector<sf::Vertex>& quads, sf::Vector2f p, sf::Vector2f q);

} // namespace arcGlow
