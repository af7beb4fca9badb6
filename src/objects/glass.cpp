#include "objects/glass.h"

#include "shell/ressources.h"

namespace {
constexpr float fullExtent = 31; // the image's own size minus one
} // namespace

glass::glass(int px, int py) : rect(px, px + fullExtent, py + fullExtent, py), x(px), y(py) {
    sprite.setTexture(img_glass, true);
    sprite.setPosition(x, y);
}

void glass::updateGeometry() {
    rect = rectangle(x, x + extentX, y + extentY, y);
    sprite.setPosition(x, y);
    sprite.setScale(extentX / fullExtent, extentY / fullExtent);
}

void glass::draw() {
    screen.draw(sprite);
}
