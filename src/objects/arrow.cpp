#include "objects/arrow.h"

#include "render/shapes.h"
#include "render/spriteAngle.h"
#include "shell/ressources.h"

#include <cmath>

namespace {
// The factor from radians to degrees as the arrows have always used it, slightly above 180/pi.
constexpr double arrowDegreesPerRadian = 57.3;
// The tip, in the image's own pixels.
constexpr float tipX = 24;
constexpr float tipY = 8;
} // namespace

arrow::arrow(float px, float py, float sx, float sy)
    : tip(px, py), x(px), y(py), speedX(sx), speedY(sy) {
    useImage(sprite, &ressources::img_arrow);
    setAngle(sprite, static_cast<float>(
                         std::atan2(-static_cast<double>(speedY), static_cast<double>(speedX)) *
                         arrowDegreesPerRadian));
    sprite.setPosition(x, y);
    sprite.setOrigin(tipX, tipY);
}

void arrow::step() {
    x += speedX;
    y += speedY;
    tip = point(x, y);
}

void arrow::addTo(std::vector<sf::Vertex>& quads) const {
    sf::Sprite placed = sprite;
    placed.setPosition(x, y);
    // Twice: the translucent feathers read better, and the fade-out lasts longer.
    appendSprite(quads, placed);
    appendSprite(quads, placed);
}
