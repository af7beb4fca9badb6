/*
 * Sets up a launcher's sprite at its corner and its non-looping shot sound; drawing shows only
 * that sprite.
 */
#include "objects/arrowLauncher.h"

#include "shell/ressources.h"

arrowLauncher::arrowLauncher(float px, float py, float a) : x(px), y(py), angle(a) {
    useImage(sprite, &ressources::img_arrowLauncher);
    sprite.setPosition(x, y);
    useSound(sound, &ressources::SB_arrowLauncher);
    sound.setLoop(false);
}

void arrowLauncher::draw(sf::RenderTarget& target) const {
    target.draw(sprite);
}
