// Electric arcs: their terminals and zigzags. Their rules run in the step.
#include "level/level.h"

#include "render/arcGlow.h"
#include "shell/ressources.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr float terminalOffset = 8;
constexpr int zigzagsPerArc = 3;

constexpr int zigzagDone = 5; // horizontal plus vertical distance
constexpr double turnStep = 0.2;
constexpr int turnChoices = 10;
constexpr int turnBase = 20;
constexpr float segmentLength = 9;
// A random walk always arrives, but end points far apart in a damaged level would take a very
// long frame.
constexpr int maxSegments = 4096;

constexpr float coreWidth = 2;
const sf::Color coreColour(252, 234, 68, 255);

// Every segment of every arc in this frame. Additive glow does not depend on order, so one draw
// call carries all of it.
std::vector<sf::Vertex> glowBatch;
std::vector<sf::Vertex> coreBatch;

// The zigzags' own random sequence, started afresh each frame from the frame count: the same
// frame draws the same arcs, and the game's sequence is not touched. The arithmetic of rand()'s
// usual generator, with its range.
unsigned zigzagSeed = 1;
int zigzagRandom() {
    zigzagSeed = zigzagSeed * 1103515245u + 12345u;
    return static_cast<int>((zigzagSeed / 65536u) % 32768u);
}

void addQuad(std::vector<sf::Vertex>& out, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c,
             sf::Vector2f d, sf::Color colour) {
    out.emplace_back(a, colour);
    out.emplace_back(b, colour);
    out.emplace_back(c, colour);
    out.emplace_back(d, colour);
}

// Unit vectors along and across the segment; false when it has no length.
bool axes(sf::Vector2f p, sf::Vector2f q, sf::Vector2f& along, sf::Vector2f& across) {
    const sf::Vector2f d = q - p;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0)
        return false;
    along = d / length;
    across = sf::Vector2f(-along.y, along.x);
    return true;
}

void addCore(sf::Vector2f p, sf::Vector2f q) {
    sf::Vector2f along, across;
    if (!axes(p, q, along, across))
        return;
    const sf::Vector2f half = across * (coreWidth / 2);
    addQuad(coreBatch, p + half, q + half, q - half, p - half, coreColour);
}

} // namespace

void level::drawElectricities(sf::RenderTarget& target) const {
    glowBatch.clear();
    coreBatch.clear();
    zigzagSeed = static_cast<unsigned>(frameCount);
    sf::Sprite terminal(registry().img_electricitySupport);
    for (const electricity& e : electricities) {
        terminal.setPosition(e.x1 - terminalOffset, e.y1 - terminalOffset);
        target.draw(terminal);
        terminal.setPosition(e.x2 - terminalOffset, e.y2 - terminalOffset);
        target.draw(terminal);
        if (!e.isOn(frameCount))
            continue;
        for (int k = 0; k < zigzagsPerArc; ++k)
            draw_electricity(e.x1, e.y1, e.x2, e.y2);
    }
    if (!glowBatch.empty())
        target.draw(
            glowBatch.data(), glowBatch.size(), sf::Quads,
            sf::RenderStates(sf::BlendAdd, sf::Transform::Identity, &arcGlow::texture(), nullptr));
    if (!coreBatch.empty())
        target.draw(coreBatch.data(), coreBatch.size(), sf::Quads);
}

void level::draw_electricity(int ax, int ay, int bx, int by) const {
    int px = ax, py = ay;
    for (int n = 0; n < maxSegments; ++n) {
        if (std::abs(static_cast<long long>(px) - bx) + std::abs(static_cast<long long>(py) - by) <=
            zigzagDone)
            return;
        const double theta = std::atan2(static_cast<double>(by) - py, static_cast<double>(bx) - px);
        const int r = zigzagRandom();
        const float offset = static_cast<float>(turnStep * ((r % turnChoices) - turnBase));
        const float turned = static_cast<float>(theta + offset);
        // A step against the turned direction: between -0.86 and +0.94 radians off the target.
        const int nx = toPixel(px - segmentLength * std::cos(turned));
        const int ny = toPixel(py - segmentLength * std::sin(turned));
        const sf::Vector2f from(static_cast<float>(px), static_cast<float>(py));
        const sf::Vector2f to(static_cast<float>(nx), static_cast<float>(ny));
        arcGlow::appendGlow(glowBatch, from, to);
        addCore(from, to);
        px = nx;
        py = ny;
    }
}
