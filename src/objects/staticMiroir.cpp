/*
 * Builds a fixed mirror's sprite from its two end points: placed at the first point, turned to the
 * segment's direction and stretched to its length. It is drawn over a thin black arm running from
 * the truncated midpoint to the anchor.
 */
#include "objects/staticMiroir.h"

#include "render/shapes.h"
#include "shell/ressources.h"

#include <cmath>

namespace {
constexpr double radiansPerDegree = 0.0174532925;
constexpr float imageLength = 32; // the mirror image along its segment
constexpr float imageCentreY = 4; // the image's centre line
constexpr float armThickness = 2;
} // namespace

staticMiroir::staticMiroir(int x1, int y1, int x2, int y2, int ax, int ay)
    : segment(x1, y1, x2, y2), anchorX(ax), anchorY(ay), midX((x1 + x2) / 2), midY((y1 + y2) / 2) {
    // Upward y difference: the angle turns counter-clockwise on screen.
    const float radians =
        static_cast<float>(std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1));
    // From (0, 0) to (10, -10) on screen, atan2(10, 10) is a quarter of pi, which gives 45; the
    // cast truncates toward zero.
    angle = static_cast<int>(radians / radiansPerDegree);
    useImage(sprite, &ressources::img_miroir);
    sprite.setPosition(static_cast<float>(x1), static_cast<float>(y1));
    sprite.setOrigin(0, imageCentreY);
    setCounterClockwiseRotation(sprite, static_cast<float>(angle));
    const double length =
        std::sqrt(sqr(static_cast<double>(x2) - x1) + sqr(static_cast<double>(y2) - y1));
    sprite.setScale(static_cast<float>(length / imageLength), 1);
}

void staticMiroir::draw(sf::RenderTarget& target) const {
    drawLine(target, sf::Vector2f(midX, midY), sf::Vector2f(anchorX, anchorY), armThickness,
             sf::Color(0, 0, 0, 255));
    target.draw(sprite);
}
