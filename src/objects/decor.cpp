#include "objects/decor.h"

#include "render/spriteAngle.h"
#include "render/texels.h"
#include "shell/ressources.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

struct decorType {
    sf::Texture ressources::*image;
    float originX = 0, originY = 0; // the image point placed at the decoration's position
    float angle = 0;                // degrees counter-clockwise
    float scaleX = 1;
    bool flipY = false; // mirrored top to bottom
};

// Indexed by the type number of the level file.
const decorType types[] = {
    {&ressources::img_decorLampe},
    {&ressources::img_decorSpace},
    {&ressources::img_decorDirectionnelles},
    {&ressources::img_decorPilier},
    {&ressources::img_decorPlateforme6432},
    {&ressources::img_decorPlateforme9632},
    {&ressources::img_decorGlass},
    {&ressources::img_decorSupport},
    {&ressources::img_pipe, 3, 0},
    {&ressources::img_pipe, 35, 96, 180},
    {&ressources::img_oeil},
    {&ressources::img_ouvertureEffect},
    {&ressources::img_arbre},
    {&ressources::img_trou},
    {&ressources::img_couchetrou},
    {&ressources::img_arbreDecorsFront},
    {&ressources::img_arbreDecorsBack},
    {&ressources::img_decorNoisette},
    {&ressources::img_arbreDecors2Front},
    {&ressources::img_arbreDecors2Back},
    {&ressources::img_arbreDecors3Front},
    {&ressources::img_arbreDecors4Back},
    {&ressources::img_arbreDecors4Front},
    {&ressources::img_arbreDecorsBossFront},
    {&ressources::img_arbreDecors5Front},
    {&ressources::img_tuyau, 0, 0, 0, 1.05f},
    {&ressources::img_arbreDecors6Front},
    {&ressources::img_arbreDecors2Back, 0, 0, 0, 1, true},
    {&ressources::img_arbreDecorsEndFront},
    {&ressources::img_arbreDecorsEndBack1},
    {&ressources::img_arbreDecorsEndBack2},
};
constexpr int typeCount = sizeof(types) / sizeof(types[0]);

// Large decorations are mostly transparent frames around the view, and filling their clear
// pixels costs as much as the visible ones. Cells of this size with no visible texel are left out:
// 16 follows a frame's thin branches closely enough to halve what 32 paints, and smaller cells
// cost the renderer as many more quads as they save pixels.
constexpr int cellSize = 16;

struct visibleParts {
    unsigned int version = 0;       // of the pixels these were worked out from
    std::vector<sf::IntRect> rects; // runs of cells along a row holding a visible texel
    bool opaque = false;            // every texel has full alpha
};

const visibleParts& partsOf(const sf::Texture& texture) {
    static std::map<const sf::Texture*, visibleParts> known;
    visibleParts& parts = known[&texture];
    const textureTexels& texels = texelsOf(texture);
    if (parts.version == texels.version)
        return parts;
    parts.version = texels.version;
    parts.rects.clear();
    const sf::Image& image = texels.image;
    const int width = static_cast<int>(texels.size.x), height = static_cast<int>(texels.size.y);
    parts.opaque = width > 0 && height > 0;
    for (int y = 0; y < height && parts.opaque; ++y)
        for (int x = 0; x < width && parts.opaque; ++x)
            parts.opaque = image.getPixel(x, y).a == 255;
    for (int top = 0; top < height; top += cellSize) {
        const int bottom = std::min(height, top + cellSize);
        int runStart = -1;
        // One step past the right edge closes the last run, whatever the width.
        for (int left = 0; left < width + cellSize; left += cellSize) {
            bool visible = false;
            for (int y = top; y < bottom && left < width && !visible; ++y)
                for (int x = left; x < std::min(width, left + cellSize) && !visible; ++x)
                    visible = image.getPixel(x, y).a != 0;
            if (visible && runStart < 0)
                runStart = left;
            if (!visible && runStart >= 0) {
                const int end = std::min(width, left);
                parts.rects.emplace_back(runStart, top, end - runStart, bottom - top);
                runStart = -1;
            }
        }
    }
    return parts;
}

// Drawn unturned, unscaled and unflipped at a whole pixel, each screen pixel samples one texel
// centre: the visible cells alone paint what the whole image paints.
bool drawsCellByCell(const sf::Sprite& sprite) {
    const sf::Vector2f corner = sprite.getPosition() - sprite.getOrigin();
    const sf::IntRect r = sprite.getTextureRect();
    const sf::Vector2u size = sprite.getTexture()->getSize();
    return sprite.getRotation() == 0 && sprite.getScale() == sf::Vector2f(1, 1) &&
           corner.x == std::floor(corner.x) && corner.y == std::floor(corner.y) && r.left == 0 &&
           r.top == 0 && r.width == static_cast<int>(size.x) &&
           r.height == static_cast<int>(size.y);
}

} // namespace

sf::IntRect decor::opaqueArea() const {
    const sf::Texture* image = sprite.getTexture();
    if (!image || !drawsCellByCell(sprite) || sprite.getColor() != sf::Color::White ||
        !partsOf(*image).opaque)
        return sf::IntRect();
    const sf::Vector2f corner = sprite.getPosition() - sprite.getOrigin();
    return sf::IntRect(static_cast<int>(corner.x), static_cast<int>(corner.y),
                       static_cast<int>(image->getSize().x), static_cast<int>(image->getSize().y));
}

int decorTypeCount() {
    return typeCount;
}

decor::decor(int x, int y, int type) {
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    if (type < 0 || type >= typeCount)
        return;
    const decorType& t = types[type];
    const ressources* r = registryIfMade();
    if (!r)
        return; // a program that does not draw: nothing to show
    const sf::Texture& image = r->*t.image;
    sprite.setTexture(image, true);
    sprite.setOrigin(t.originX, t.originY);
    setAngle(sprite, t.angle);
    sprite.setScale(t.scaleX, 1);
    if (t.flipY) {
        const sf::Vector2u size = image.getSize();
        sprite.setTextureRect(sf::IntRect(0, static_cast<int>(size.y), static_cast<int>(size.x),
                                          -static_cast<int>(size.y)));
    }
}

void decor::draw(sf::RenderTarget& target) const {
    const sf::Texture* image = sprite.getTexture();
    if (!image)
        return;
    if (!drawsCellByCell(sprite)) {
        target.draw(sprite);
        return;
    }
    // A wholly opaque picture replaces what is under it: no blending, no reading the window.
    if (opaqueArea().width > 0) {
        target.draw(sprite, sf::BlendNone);
        return;
    }
    static std::vector<sf::Vertex> quads; // reused from frame to frame
    quads.clear();
    const sf::Vector2f corner = sprite.getPosition() - sprite.getOrigin();
    const sf::Color colour = sprite.getColor();
    for (const sf::IntRect& r : partsOf(*image).rects) {
        const float left = static_cast<float>(r.left), top = static_cast<float>(r.top);
        const float right = left + r.width, bottom = top + r.height;
        const sf::Vertex corners[4] = {
            {corner + sf::Vector2f(left, top), colour, {left, top}},
            {corner + sf::Vector2f(left, bottom), colour, {left, bottom}},
            {corner + sf::Vector2f(right, top), colour, {right, top}},
            {corner + sf::Vector2f(right, bottom), colour, {right, bottom}},
        };
        for (int i : {0, 1, 2, 2, 1, 3})
            quads.push_back(corners[i]);
    }
    if (!quads.empty())
        target.draw(quads.data(), quads.size(), sf::Triangles, image);
}
