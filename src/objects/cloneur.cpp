#include "objects/cloneur.h"

#include "shell/ressources.h"

cloneur::cloneur(int ix, int iy, int ox, int oy) : inX(ix), inY(iy), outX(ox), outY(oy) {
    sprite.setTexture(img_cloneur, true);
    sprite.setPosition(static_cast<float>(inX), static_cast<float>(inY));
}

void cloneur::draw() {
    sprite.setPosition(static_cast<float>(inX), static_cast<float>(inY));
    screen.draw(sprite);
    sprite.setPosition(static_cast<float>(outX), static_cast<float>(outY));
    screen.draw(sprite);
}
