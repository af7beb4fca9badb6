#include "render/beamGlow.h"

#include "render/shapes.h"

#include <SFML/Graphics/Image.hpp>

#include <cmath>

namespace beamGlow {

namespace {

const sf::Color discColour(10, 0, 0, 255);
// One cell per disc count, the glow's centre on the corner of its middle pixels.
constexpr int cell = 2 * mostDiscs + 2;
constexpr int counts = mostDiscs - fewestDiscs + 1;
constexpr int whiteLeft = counts * cell; // a 2 x 2 white block after the cells
constexpr double pi = 3.14159265358979323846;

// Rasterisers place corners on a grid of 1/256 pixel before they test pixel centres.
double snap(double v) {
    return std::round(v * 256) / 256;
}

// Whether the centre of a pixel at (dx, dy) from a disc's centre lies inside the disc: the
// polygon of discPoints corners, first corner on the x axis, that appendDisc lays out, with its
// corners as the rasteriser places them.
bool inDisc(double dx, double dy, int radius) {
    auto corner = [radius](int k) {
        const double a = 2 * pi * k / discPoints;
        return sf::Vector2<double>(snap(static_cast<float>(radius * std::cos(a))),
                                   snap(static_cast<float>(radius * std::sin(a))));
    };
    sf::Vector2<double> from = corner(0);
    for (int k = 1; k <= discPoints; ++k) {
        const sf::Vector2<double> to = corner(k);
        const double cross = (to.x - from.x) * (dy - from.y) - (to.y - from.y) * (dx - from.x);
        if (cross <= 0)
            return false;
        from = to;
    }
    return true;
}

sf::Texture build() {
    sf::Image atlas;
    atlas.create(whiteLeft + 2, cell, sf::Color::Transparent);
    for (int c = 0; c < counts; ++c) {
        const int discs = fewestDiscs + c;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const double dx = x + 0.5 - cell / 2;
                const double dy = y + 0.5 - cell / 2;
                int covered = 0;
                for (int radius = 1; radius <= discs; ++radius)
                    covered += inDisc(dx, dy, radius) ? 1 : 0;
                if (covered > 0)
                    atlas.setPixel(c * cell + x, y,
                                   sf::Color(discColour.r * covered, discColour.g * covered,
                                             discColour.b * covered, 255));
            }
        }
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            atlas.setPixel(whiteLeft + x, y, sf::Color::White);
    sf::Texture t;
    t.loadFromImage(atlas);
    return t;
}

} // namespace

const sf::Texture& texture() {
    static const sf::Texture atlas = build();
    return atlas;
}

void appendGlow(std::vector<sf::Vertex>& out, sf::Vector2f centre, int discs) {
    const float left = static_cast<float>((discs - fewestDiscs) * cell);
    const float half = cell / 2;
    const sf::Vertex a(centre + sf::Vector2f(-half, -half), {left, 0});
    const sf::Vertex b(centre + sf::Vector2f(half, -half), {left + cell, 0});
    const sf::Vertex c(centre + sf::Vector2f(half, half), {left + cell, cell});
    const sf::Vertex d(centre + sf::Vector2f(-half, half), {left, cell});
    out.insert(out.end(), {a, b, c, a, c, d});
}

void appendLine(std::vector<sf::Vertex>& out, sf::Vector2f from, sf::Vector2f to, float thickness,
                sf::Color colour) {
    const std::size_t first = out.size();
    ::appendLine(out, from, to, thickness, colour);
    for (std::size_t i = first; i < out.size(); ++i)
        out[i].texCoords = sf::Vector2f(whiteLeft + 1, 1);
}

} // namespace beamGlow
