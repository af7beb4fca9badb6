#include "objects/invisibleBlock.h"

#include "objects/hero.h"
#include "shell/ressources.h"

#include <cmath>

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

void invisibleBlock::draw(sf::RenderTarget& target, const hero& h) const {
    const float dx = (h.rect.x1 + h.rect.x2) * 0.5f - (rect.x1 + rect.x2) * 0.5f;
    const float dy = (h.rect.y1 + h.rect.y2) * 0.5f - (rect.y1 + rect.y2) * 0.5f;
    const int opacity = opacityAt(std::sqrt(dx * dx + dy * dy));
    if (opacity <= 0)
        return;
    sf::Sprite s = sprite;
    s.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(opacity)));
    target.draw(s);
}
