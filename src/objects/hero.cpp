/*
 * Builds heroes, moves them and draws them. Level heroes start with 7 health facing left, while
 * default ones start with 10 at the origin. setPosition moves everything at once; updateGeometry
 * refreshes only rect.
 */
#include "objects/hero.h"

#include "shell/ressources.h"

namespace {
constexpr float heroExtent = 29; // inclusive bounds of the 30 x 30 box
constexpr int levelHeroHealth = 7;
constexpr int defaultHeroHealth = 10;
} // namespace

hero::hero() : rect(0, heroExtent, heroExtent, 0), health(defaultHeroHealth) {
    useImage(sprite, &ressources::img_hero_right);
}

hero::hero(float px, float py)
    : rect(px, px + heroExtent, py + heroExtent, py), x(px), y(py), health(levelHeroHealth) {
    useImage(sprite, &ressources::img_hero_left);
    sprite.setPosition(px, py);
}

void hero::setPosition(float px, float py) {
    rect = rectangle(px, px + heroExtent, py + heroExtent, py);
    sprite.setPosition(px, py);
    x = px;
    y = py;
}

void hero::updateGeometry() {
    rect = rectangle(x, x + heroExtent, y + heroExtent, y);
}

void hero::draw(sf::RenderTarget& target) const {
    const ressources& r = registry();
    sf::Sprite s = sprite;
    // Picks the image on each draw from facingLeft; passing true resets the texture rectangle to
    // the new image.
    s.setTexture(facingLeft ? r.img_hero_left : r.img_hero_right, true);
    s.setPosition(x, y);
    target.draw(s);
}
