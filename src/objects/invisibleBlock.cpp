#include "objects/invisibleBlock.h"

#include "objects/hero.h"
#include "shell/ressources.h"

#include <SFML/Graphics/Vertex.hpp>

#include <cmath>
#include <vector>

namespace {
// The rim shows within about a jump and a half of the wall.
constexpr float cueReach = 200;
constexpr int dash = 2; // pixels on, then off, round the rim
const sf::Color cueColour(164, 171, 200, 110);
} // namespace

invisibleBlock::invisibleBlock(int x, int y, int width, int height)
    : rect(x, x + width - 1, y + height - 1, y) {
    useImage(sprite, &ressources::img_block4);
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    sprite.setScale((width - 1) / 31.0f, (height - 1) / 31.0f);
}

int invisibleBlock::opacityAt(float distance) {
    // Fully opaque within 13000 / 355 pixels, gone from 130 on. At distance 0 the division gives
    // infinity, which is simply opaque.
    const float a = 13000.0f / distance - 100.0f;
    if (a > 255)
        return 255;
    if (a < 0)
        return 0;
    return static_cast<int>(a);
}

bool invisibleBlock::cueAt(float distance) {
    return distance < cueReach;
}

float invisibleBlock::distanceTo(const hero& h) const {
    const float dx = (h.rect.x1 + h.rect.x2) * 0.5f - (rect.x1 + rect.x2) * 0.5f;
    const float dy = (h.rect.y1 + h.rect.y2) * 0.5f - (rect.y1 + rect.y2) * 0.5f;
    return std::sqrt(dx * dx + dy * dy);
}

void invisibleBlock::drawCue(sf::RenderTarget& target) const {
    static std::vector<sf::Vertex> quads; // reused from call to call
    quads.clear();
    const float left = std::floor(rect.x1), top = std::floor(rect.y1);
    const float right = std::floor(rect.x2) + 1, bottom = std::floor(rect.y2) + 1;
    auto dot = [&](float x, float y) {
        const sf::Vertex a({x, y}, cueColour), b({x + 1, y}, cueColour), c({x, y + 1}, cueColour),
            d({x + 1, y + 1}, cueColour);
        quads.insert(quads.end(), {a, b, c, c, b, d});
    };
    // Dashes along the top and bottom, then down the sides, every other pair of pixels.
    for (float x = left; x < right; ++x)
        if (static_cast<int>(x - left) / dash % 2 == 0) {
            dot(x, top);
            dot(x, bottom - 1);
        }
    for (float y = top + 1; y < bottom - 1; ++y)
        if (static_cast<int>(y - top) / dash % 2 == 0) {
            dot(left, y);
            dot(right - 1, y);
        }
    target.draw(quads.data(), quads.size(), sf::Triangles);
}

void invisibleBlock::draw(sf::RenderTarget& target, const hero& h) const {
    const float distance = distanceTo(h);
    if (cueAt(distance))
        drawCue(target);
    const int opacity = opacityAt(distance);
    if (opacity <= 0)
        return;
    sf::Sprite s = sprite;
    s.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(opacity)));
    target.draw(s);
}
