/*
 * Builds lines, discs and sprite quads as triangles appended to a caller's vertex vector, so that
 * many shapes go out in one draw call. drawLine wraps appendLine for a single shape drawn at once,
 * and setCounterClockwiseRotation negates the angle to match the library's turning.
 */
#include "render/shapes.h"

#include "shell/ressources.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double twoPi = 6.283185307179586;
} // namespace

void setCounterClockwiseRotation(sf::Sprite& sprite, float degrees) {
    sprite.setRotation(-degrees);
}

void appendLine(std::vector<sf::Vertex>& out, sf::Vector2f from, sf::Vector2f to, float thickness,
                sf::Color colour) {
    const sf::Vector2f d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A segment of no length gives a quad of no area: nothing shows.
    const sf::Vector2f normal =
        length > 0 ? sf::Vector2f(-d.y / length, d.x / length) : sf::Vector2f(0, 1);
    const sf::Vector2f half = normal * (thickness / 2);
    const sf::Vertex a(from - half, colour), b(to - half, colour), c(to + half, colour),
        e(from + half, colour);
    // Two triangles, a-b-c and a-c-e, cover the quad.
    out.insert(out.end(), {a, b, c, a, c, e});
}

void appendDisc(std::vector<sf::Vertex>& out, sf::Vector2f centre, float radius, sf::Color colour) {
    sf::Vector2f previous = centre + sf::Vector2f(radius, 0);
    // A fan of discPoints triangles round the centre; at i = discPoints the angle comes back to 2
    // pi, closing the disc, so 40 points give 120 vertices.
    for (int i = 1; i <= discPoints; ++i) {
        const double a = twoPi * i / discPoints;
        const sf::Vector2f next = centre + sf::Vector2f(static_cast<float>(radius * std::cos(a)),
                                                        static_cast<float>(radius * std::sin(a)));
        out.emplace_back(centre, colour);
        out.emplace_back(previous, colour);
        out.emplace_back(next, colour);
        previous = next;
    }
}

void drawLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, float thickness,
              sf::Color colour) {
    std::vector<sf::Vertex> quad;
    appendLine(quad, from, to, thickness, colour);
    target.draw(quad.data(), quad.size(), sf::Triangles);
}

void appendSprite(std::vector<sf::Vertex>& out, const sf::Sprite& sprite) {
    const sf::IntRect rect = sprite.getTextureRect();
    // The quad takes the absolute size while the texture coordinates keep the sign: a rectangle at
    // left 32 with width -32 reads from 32 back to 0, mirroring the image.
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
    // Corners 0-1-2 and 2-1-3 make the two triangles of the quad.
    for (int i : {0, 1, 2, 2, 1, 3})
        out.push_back(corners[i]);
}
