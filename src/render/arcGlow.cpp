#include "render/arcGlow.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>

namespace arcGlow {

namespace {

// The glow is four widening passes of these opacities; the core is drawn over them.
constexpr sf::Uint8 glowPasses[] = {17, 15, 13, 11};
constexpr float glowWidthBase = 20;
constexpr sf::Uint8 glowOutlineFade = 10;
const sf::Color glowFill(242, 224, 58);
const sf::Color glowOutline(232, 214, 48);
constexpr float tieNudge = 1.f / 1024; // pixels

// The four glow passes, each a line with an outline as wide again on either side, added on top of
// one another: the sum is a stack of bands across the segment, each of one colour. Painting the
// bands once costs a fraction of painting every pass over the others.
struct glowBand {
    float outer;      // distance from the centre line where the band ends, pixels
    sf::Color colour; // the summed contribution of the passes over it, alpha 255
};

std::vector<glowBand> makeGlowBands() {
    std::vector<float> edges;
    for (sf::Uint8 pass : glowPasses) {
        const float width = glowWidthBase - pass;
        edges.push_back(width / 2);
        edges.push_back(width / 2 + width);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<glowBand> bands;
    for (float edge : edges) {
        float r = 0, g = 0, b = 0;
        for (sf::Uint8 pass : glowPasses) {
            const float width = glowWidthBase - pass;
            if (edge <= width / 2) {
                r += glowFill.r * pass / 255.f;
                g += glowFill.g * pass / 255.f;
                b += glowFill.b * pass / 255.f;
            } else if (edge <= width / 2 + width) {
                const float a = static_cast<float>(pass - glowOutlineFade);
                r += glowOutline.r * a / 255.f;
                g += glowOutline.g * a / 255.f;
                b += glowOutline.b * a / 255.f;
            }
        }
        bands.push_back(
            {edge, sf::Color(static_cast<sf::Uint8>(r + 0.5f), static_cast<sf::Uint8>(g + 0.5f),
                             static_cast<sf::Uint8>(b + 0.5f), 255)});
    }
    return bands;
}

const std::vector<glowBand>& glowBands() {
    static const std::vector<glowBand> bands = makeGlowBands();
    return bands;
}

// Every band edge lies on a half pixel from the centre line, so one texel per pixel across holds
// one band each.
float halfWidth() {
    return glowBands().back().outer;
}

} // namespace

const sf::Texture& texture() {
    static const sf::Texture texture = [] {
        const unsigned width = static_cast<unsigned>(2 * halfWidth());
        sf::Image row;
        row.create(width, 1, sf::Color::Transparent);
        for (unsigned k = 0; k < width; ++k) {
            const float fromCentre = std::abs(k + 0.5f - halfWidth());
            for (const glowBand& band : glowBands()) {
                if (fromCentre < band.outer) {
                    row.setPixel(k, 0, band.colour);
                    break;
                }
            }
        }
        sf::Texture t;
        t.loadFromImage(row);
        return t;
    }();
    return texture;
}

void appendGlow(std::vector<sf::Vertex>& quads, sf::Vector2f p, sf::Vector2f q) {
    const sf::Vector2f d = q - p;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0)
        return;
    const sf::Vector2f across(-d.y / length, d.x / length);
    const float half = halfWidth();
    const sf::Vector2f out = across * half;
    // Along a level or upright segment band edges pass through pixel centres. The renderer gives
    // such a pixel to the shape above it or right of it; sampling a hair up and right gives it
    // the same band.
    const float tie = tieNudge * (across.x - across.y);
    const sf::Color white = sf::Color::White;
    quads.emplace_back(p + out, white, sf::Vector2f(2 * half + tie, 0));
    quads.emplace_back(q + out, white, sf::Vector2f(2 * half + tie, 1));
    quads.emplace_back(q - out, white, sf::Vector2f(tie, 1));
    quads.emplace_back(p - out, white, sf::Vector2f(tie, 0));
}

} // namespace arcGlow
