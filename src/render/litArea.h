#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Drawn additively, a texel adds its colour times its opacity to the window, and a pixel whose
// addition stays under half a level keeps its value. Sparks and flames are dark at their rims
// and spend most of their lives faint: only a part of their quad can still light anything, and
// filling the rest costs as much as the lit part.

// The part of `texture`, tinted with `colour`, that can add at least half a level to a pixel
// when drawn additively: the box, in texture pixels, around every point where the sampler reads
// such a texel (its 2 x 2 neighbourhood when the texture is smooth). A tighter outline of more
// triangles costs the software renderer more to set up than it saves in filling. Empty when
// nothing can show. Kept per image and colour; an image reloaded with the same size is read
// again only if the library gives it a new handle.
sf::FloatRect litArea(const sf::Texture& texture, sf::Color colour);

// The sprite as two triangles over its lit area only, to be drawn additively with its image: the
// same pixels change as drawing the whole sprite with sf::BlendAdd, but for the last bit of
// rounding where the sampler interpolates along other triangles. A sprite showing part of its
// image, or mirrored, goes out whole.
void appendLitSprite(std::vector<sf::Vertex>& out, const sf::Sprite& sprite);
