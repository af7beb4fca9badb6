#include "objects/pincette.h"

#include "shell/ressources.h"

namespace {
constexpr float heroScaleX = 0.85f;
// Six quadratic segments in world pixels, sharing their end points.
constexpr float pathX[] = {128, 178, 128, 78, 128, 178, 128, 78, 128, 78, 128, 178, 128};
constexpr float pathY[] = {-128, -88, -48, -8, 32, 72, 112, 112, 72, -28, -158, -178, -228};
constexpr int pathPoints = sizeof(pathX) / sizeof(pathX[0]);
constexpr int framesPerSegment = 60;
constexpr float pincersX = 128;
constexpr float pincersY = -128;
constexpr float heroX = 132;
constexpr float heroY = 152;
constexpr int dropStart = 180; // frame after which the hero falls out
constexpr double dropDivisor = 5;
} // namespace

pincette::pincette() {
    useImage(sprite, &ressources::img_pincette);
    useImage(heroSprite, &ressources::img_hero_left);
    heroSprite.setScale(heroScaleX, 1);
}

void pincette::step() {
    ++timer;
}

sf::Vector2f pincette::pathPoint() const {
    int segment = timer / framesPerSegment;
    float t = static_cast<float>(timer % framesPerSegment) / framesPerSegment;
    const int lastSegment = (pathPoints - 1) / 2 - 1;
    // Past the end of the path the pincers hold its last point.
    if (timer < 0) {
        segment = 0;
        t = 0;
    } else if (segment > lastSegment) {
        segment = lastSegment;
        t = 1;
    }
    const int i = 2 * segment;
    const float u = 1 - t;
    return {u * u * pathX[i] + 2 * t * u * pathX[i + 1] + t * t * pathX[i + 2],
            u * u * pathY[i] + 2 * t * u * pathY[i + 1] + t * t * pathY[i + 2]};
}

double pincette::heroDrop() const {
    if (timer <= dropStart)
        return 0;
    // In double: the square of a long-running timer does not fit an int.
    const double late = static_cast<double>(timer) - dropStart;
    return late * late / dropDivisor;
}

void pincette::draw(sf::RenderTarget& target) const {
    const sf::Vector2f b = pathPoint();
    sf::Sprite pincers = sprite;
    sf::Sprite held = heroSprite;
    pincers.setPosition(pincersX + b.x, b.y + pincersY);
    held.setPosition(heroX + b.x, static_cast<float>(heroY + b.y + heroDrop()));
    target.draw(pincers);
    target.draw(held);
}
