#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Our angles turn counter-clockwise on screen; the library turns clockwise.
void setCounterClockwiseRotation(sf::Sprite& sprite, float degrees);

// Shapes as triangles appended to `out`, so that many of them go out in one draw call.
// A straight line of `thickness` centred on the segment, without caps.
void appendLine(std::vector<sf::Vertex>& out, sf::Vector2f from, sf::Vector2f to, float thickness,
                sf::Color colour);
// A filled disc, as the polygon of discPoints corners the game's circles always were.
constexpr int discPoints = 40;
void appendDisc(std::vector<sf::Vertex>& out, sf::Vector2f centre, float radius, sf::Color colour);
// A sprite's quad in world coordinates, in the corner order of the library's own sprite: drawn
// with the sprite's image it paints what drawing the sprite paints.
void appendSprite(std::vector<sf::Vertex>& out, const sf::Sprite& sprite);

// One line drawn with normal blending: the black arms of turrets and mirrors.
void drawLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, float thickness,
              sf::Color colour);
