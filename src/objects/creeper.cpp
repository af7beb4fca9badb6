/*
 * Sets up a creeper with a random animation phase, a leftward start and a flat head sensor, and
 * draws it walking or fusing. The sprite origin is its point, so x and y place it directly.
 */
#include "objects/creeper.h"

#include "shell/ressources.h"

#include <cstdlib>

namespace {
constexpr float startSpeed = -2;    // walks left first
constexpr int animationPhases = 10; // creepers of one level start out of step
constexpr float originX = 8;
constexpr float originY = 16;
constexpr float sensorHalfWidth = 9;
constexpr float sensorAbovePoint = 15;
// Sway per animation step; one step every two frames.
constexpr int waddleTable[] = {-2, -1, 0, 1, 2, 1, 0, -1};
constexpr int framesPerWaddle = 2;
const sf::Color fuseInner(255, 255, 255, 100);
const sf::Color fuseGhost(255, 255, 255, 150);
constexpr float fuseGhostScale = 1.3f;
} // namespace

creeper::creeper(int px, int py)
    : x(static_cast<float>(px)), y(static_cast<float>(py)), exploding(0),
      timer(std::rand() % animationPhases) {
    useImage(sprite, &ressources::img_creeper);
    sprite.setOrigin(originX, originY);
    updateGeometry();
    speedX = startSpeed;
}

void creeper::updateGeometry() {
    // A zero-height line from x - 9 to x + 9 at y - 15: one pixel below the top, since the point
    // is 16 below it.
    rect = rectangleFromCorners(x - sensorHalfWidth, y - sensorAbovePoint, x + sensorHalfWidth,
                                y - sensorAbovePoint);
}

int creeper::waddle() const {
    constexpr int steps = sizeof(waddleTable) / sizeof(waddleTable[0]);
    // Timer 5 gives step 2, sway 0; timer 16 gives step 8 % 8 = 0, sway -2.
    return waddleTable[(timer / framesPerWaddle) % steps];
}

void creeper::draw(sf::RenderTarget& target) const {
    sf::Sprite s = sprite;
    s.setPosition(x, y);
    if (exploding == 0) {
        s.setPosition(x + waddle(), y);
        target.draw(s);
    } else if (timer % 2 != 0) {
        target.draw(s);
    } else {
        // Blinks and swells on every other frame until it explodes.
        s.setColor(fuseInner);
        target.draw(s);
        s.setColor(fuseGhost);
        // The ghost is scaled about the origin (8, 16), so it swells around the creature's point.
        s.setScale(fuseGhostScale, fuseGhostScale);
        target.draw(s);
    }
}
