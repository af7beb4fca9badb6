#include "objects/laserTurret.h"

#include "render/shapes.h"
#include "shell/ressources.h"

#include <cmath>

namespace {
constexpr int turning = 1;
constexpr int swinging = 2;
constexpr double swingAmplitude = 45; // degrees to each side of the base angle
constexpr double radiansPerDegree = 0.0174532925;
constexpr float pivotX = 10; // the pivot in the turret's image
constexpr float pivotY = 3;
constexpr float armThickness = 3;
const sf::Color armRim(14, 12, 22);
const sf::Color armSteel(84, 90, 120);
} // namespace

laserTurret::laserTurret(int px, int py, int a, int ax, int ay, int m, int s)
    : x(px), y(py), angle(a), anchorX(ax), anchorY(ay), mode(m), speed(s), beamAngle(a) {
    if (mode == swinging)
        baseAngle = angle;
    useImage(sprite, &ressources::img_turret);
    sprite.setOrigin(pivotX, pivotY);
    setCounterClockwiseRotation(sprite, static_cast<float>(angle));
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
}

void laserTurret::draw(sf::RenderTarget& target) const {
    // A steel arm in an ink rim, so that it shows on the dark hall as well as on light walls.
    drawLine(target, sf::Vector2f(x, y), sf::Vector2f(anchorX, anchorY), armThickness + 2, armRim);
    drawLine(target, sf::Vector2f(x, y), sf::Vector2f(anchorX, anchorY), armThickness, armSteel);
    // The step turns the turret on after tracing its beam: it is shown where it fired from.
    sf::Sprite s = sprite;
    setCounterClockwiseRotation(s, static_cast<float>(beamAngle));
    target.draw(s);
}

void laserTurret::updateAngle() {
    if (mode == turning) {
        angle += speed;
    } else if (mode == swinging) {
        phase += speed;
        angle = static_cast<int>(baseAngle + swingAmplitude * std::sin(phase * radiansPerDegree));
    } else {
        return;
    }
    setCounterClockwiseRotation(sprite, static_cast<float>(angle));
}
