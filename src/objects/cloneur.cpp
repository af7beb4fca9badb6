/*
 * Places the pad image and draws it on the input pad, then on the output pad.
 */
#include "objects/cloneur.h"

#include "shell/ressources.h"

cloneur::cloneur(int ix, int iy, int ox, int oy) : inX(ix), inY(iy), outX(ox), outY(oy) {
    useImage(sprite, &ressources::img_cloneur);
    sprite.setPosition(static_cast<float>(inX), static_cast<float>(inY));
}

void cloneur::draw(sf::RenderTarget& target) const {
    // A copy is moved to each pad, so draw stays const and the stored sprite keeps its input
    // position.
    sf::Sprite pad = sprite;
    pad.setPosition(static_cast<float>(inX), static_cast<float>(inY));
    target.draw(pad);
    pad.setPosition(static_cast<float>(outX), static_cast<float>(outY));
    target.draw(pad);
}
