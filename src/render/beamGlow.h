#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// The glow where a beam ends is 12 to 16 nested additive discs of radius 1, 2, ... Painting them
// costs hundreds of triangles each; the same pixels, summed once into a texture, cost one quad.
// The texture also holds a white texel, so the beam's lines go into the same vertex array.
namespace beamGlow {

constexpr int fewestDiscs = 12;
constexpr int mostDiscs = 16;

// Built on first use.
const sf::Texture& texture();
// The glow of `discs` discs (fewestDiscs to mostDiscs) centred on a whole-pixel point, as two
// triangles to be drawn additively with texture().
void appendGlow(std::vector<sf::Vertex>& out, sf::Vector2f centre, int discs);
// A line as appendLine in render/shapes.h draws it, on the texture's white texel.
void appendLine(std::vector<sf::Vertex>& out, sf::Vector2f from, sf::Vector2f to, float thickness,
                sf::Color colour);

} // namespace beamGlow
