#include "objects/decor.h"

#include "render/spriteAngle.h"
#include "shell/ressources.h"

namespace {

struct decorType {
    const sf::Texture* image;
    float originX = 0, originY = 0; // the image point placed at the decoration's position
    float angle = 0;                // degrees counter-clockwise
    float scaleX = 1;
    bool flipY = false; // mirrored top to bottom
};

// Indexed by the type number of the level file.
const decorType types[] = {
    {&img_decorLampe},
    {&img_decorSpace},
    {&img_decorDirectionnelles},
    {&img_decorPilier},
    {&img_decorPlateforme6432},
    {&img_decorPlateforme9632},
    {&img_decorGlass},
    {&img_decorSupport},
    {&img_pipe, 3, 0},
    {&img_pipe, 35, 96, 180},
    {&img_oeil},
    {&img_ouvertureEffect},
    {&img_arbre},
    {&img_trou},
    {&img_couchetrou},
    {&img_arbreDecorsFront},
    {&img_arbreDecorsBack},
    {&img_decorNoisette},
    {&img_arbreDecors2Front},
    {&img_arbreDecors2Back},
    {&img_arbreDecors3Front},
    {&img_arbreDecors4Back},
    {&img_arbreDecors4Front},
    {&img_arbreDecorsBossFront},
    {&img_arbreDecors5Front},
    {&img_tuyau, 0, 0, 0, 1.05f},
    {&img_arbreDecors6Front},
    {&img_arbreDecors2Back, 0, 0, 0, 1, true},
    {&img_arbreDecorsEndFront},
    {&img_arbreDecorsEndBack1},
    {&img_arbreDecorsEndBack2},
};
constexpr int typeCount = sizeof(types) / sizeof(types[0]);

} // namespace

decor::decor(int x, int y, int type) {
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    if (type < 0 || type >= typeCount)
        return;
    const decorType& t = types[type];
    sprite.setTexture(*t.image, true);
    sprite.setOrigin(t.originX, t.originY);
    setAngle(sprite, t.angle);
    sprite.setScale(t.scaleX, 1);
    if (t.flipY) {
        const sf::Vector2u size = t.image->getSize();
        sprite.setTextureRect(sf::IntRect(0, static_cast<int>(size.y), static_cast<int>(size.x),
                                          -static_cast<int>(size.y)));
    }
}

void decor::draw() {
    if (sprite.getTexture())
        screen.draw(sprite);
}
