#include "objects/arrowLauncher.h"

#include "shell/ressources.h"

arrowLauncher::arrowLauncher(float px, float py, float a) : x(px), y(py), angle(a) {
    sprite.setTexture(img_arrowLauncher, true);
    sprite.setPosition(x, y);
    sound.setBuffer(SB_arrowLauncher);
    sound.setLoop(false);
}

void arrowLauncher::draw() {
    screen.draw(sprite);
}
