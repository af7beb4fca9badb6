#include "objects/hero.h"

#include "shell/ressources.h"

namespace {
constexpr float heroExtent = 29; // inclusive bounds of the 30 x 30 box
constexpr int levelHeroHealth = 7;
constexpr int defaultHeroHealth = 10;
} // namespace

hero::hero() : rect(0, heroExtent, heroExtent, 0), health(defaultHeroHealth) {
    sprite.setTexture(img_hero_right, true);
}

hero::hero(float px, float py)
    : rect(px, px + heroExtent, py + heroExtent, py), x(px), y(py), health(levelHeroHealth) {
    sprite.setTexture(img_hero_left, true);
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

void hero::draw() {
    sprite.setTexture(facingLeft ? img_hero_left : img_hero_right, true);
    sprite.setPosition(x, y);
    screen.draw(sprite);
}
