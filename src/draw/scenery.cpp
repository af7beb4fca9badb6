/*
 * Draws the scenery that level specials describe: it counts the tree-growth backgrounds, fades the
 * final backdrops, and for the boss-tree and ending specials draws a swaying fir with a
 * two-segment arm, or the closing scene. Each special keeps its state in `values`, and each method
 * checks how many values there are before it reads them. drawEnding runs only through drawScenery,
 * which calls it once it has checked that at least six values exist. The drawing reads the level
 * and never changes it.
 */
#include "level/level.h"
#include "render/spriteAngle.h"

#include "shell/font.h"
#include "shell/ressources.h"
#include "text/translation.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <iterator>

namespace {

// The fir of the boss level and its swinging arm.
constexpr float firX = 520;
constexpr float firY = 303;
// Amplitude of the fir's sideways sway, in pixels.
constexpr double firSway = 3; // pixels each side
constexpr double swayPeriod = 100;
constexpr double halfTurn = 3.14;
constexpr float armX = 565;
constexpr float armY = 389;
constexpr float armOriginX = 10;
constexpr float armOriginY = 9;
constexpr float armRest = 270; // degrees
constexpr float armSwing = 180;
constexpr double armSegment = 30; // the second segment starts this far along the first
constexpr double degreesToRadians = 0.0174532925;
constexpr float foreArmDivisor = 300;

// The ending.
const sf::Vector2f endTree(700, 348);
const sf::Vector2f credits(320, 0);
constexpr float panelImageLeft = 40; // the panel's picture starts left of its text
constexpr float panelTextLeft = 15;
constexpr float closingLineY[] = {30, 60, 90, 150, 180, 240, 270};
const sf::Color closingShade(60, 60, 60, 255);
constexpr float veilWidth = 6400;
constexpr float veilHeight = 4800;

void drawFir(sf::RenderTarget& target, int t) {
    const ressources& r = registry();
    // s runs between -1 and 1 and repeats every 200 units of t. At t = 50 it is sin(1.57), about
    // 1, so the fir shifts 3 pixels left and the arm turns to 270 - 180 = 90 degrees.
    const double s = std::sin(static_cast<float>(t) / swayPeriod * halfTurn);
    sf::Sprite sprite(r.img_sapin);
    sprite.setPosition(firX, firY);
    sprite.move(static_cast<float>(-firSway * s), 0);
    target.draw(sprite);

    sprite.setTexture(r.img_sapin_bras, true);
    sprite.setOrigin(armOriginX, armOriginY);
    sprite.setPosition(armX, armY);
    // rho stays between 90 and 450 degrees as s moves from 1 to -1.
    const float rho = static_cast<float>(armRest - armSwing * s);
    setAngle(sprite, rho);
    target.draw(sprite);
    // The second segment starts 30 pixels along the first from its pivot. The sine is negated
    // because screen y points down.
    sprite.move(static_cast<float>(armSegment * std::cos(rho * degreesToRadians)),
                static_cast<float>(-armSegment * std::sin(rho * degreesToRadians)));
    // The forearm's angle is rho squared over 300, so it turns faster than the upper arm: rho 270
    // gives 243 degrees and rho 90 gives 27.
    setAngle(sprite, rho * rho / foreArmDivisor);
    target.draw(sprite);
}

} // namespace

int level::treeBackgrounds() const {
    int n = 0;
    // Each growBack special adds 1, since a true comparison converts to 1.
    for (const special& s : specials)
        n += s.type == specialType::growBack;
    return n;
}

void level::drawFinalBackdrops(sf::RenderTarget& target) const {
    for (const special& s : specials) {
        if (s.type != specialType::drum || s.values.empty())
            continue;
        sf::Sprite backdrop(registry().img_arbreDecorsEndBack2);
        // The first value modulo 256 is the backdrop's opacity, so 300 wraps round to 44.
        backdrop.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(s.values[0] % 256)));
        target.draw(backdrop);
    }
}

void level::drawScenery(sf::RenderTarget& target) const {
    for (const special& s : specials) {
        if (s.type == specialType::treeBoss && !s.values.empty())
            drawFir(target, s.values[0]);
        else if (s.type == specialType::ending && s.values.size() >= 6)
            drawEnding(target, s);
    }
}

void level::drawEnding(sf::RenderTarget& target, const special& s) const {
    const ressources& r = registry();
    const int fade = s.values[0];
    const int panelX = s.values[1];
    const int panelY = s.values[3];
    const int creditOpacity = s.values[4];
    const int creditLevel = s.values[5];
    sf::RectangleShape veil(sf::Vector2f(veilWidth, veilHeight));
    // The veil's alpha is half the fade value: a fade of 200 darkens the scene by alpha 100.
    veil.setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(fade / 2)));
    target.draw(veil);
    sf::Sprite tree(r.img_arbre);
    tree.setPosition(endTree);
    target.draw(tree);
    tree.setTexture(r.img_arbre_white, true);
    tree.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(fade % 256)));
    // Additive blending brightens the plain tree beneath it as the fade value rises.
    target.draw(tree, sf::BlendAdd);

    // A panel position of zero or less shows only the veil and the tree.
    if (panelX <= 0)
        return;
    sf::Sprite panel(r.img_endPanel);
    panel.setPosition(static_cast<float>(panelX) - panelImageLeft, static_cast<float>(panelY));
    target.draw(panel);
    sf::Text line("", gameFont(), textSize);
    for (std::size_t i = 0; i < std::size(closingLineY); ++i) {
        // Translation keys end1, end2 and so on up to one per entry of closingLineY, which gives
        // seven lines.
        line.setString(displayString(tr(L"end" + std::to_wstring(i + 1))));
        line.setPosition(static_cast<float>(panelX) - panelTextLeft, panelY + closingLineY[i]);
        line.setFillColor(sf::Color::Black);
        target.draw(line);
        // The black copy is drawn first, and the grey copy one pixel lower covers all of it but
        // its upper edge.
        line.move(0, 1);
        line.setFillColor(closingShade);
        target.draw(line);
    }
    sf::Sprite credit(r.img_credit);
    credit.setPosition(credits);
    // The credit's grey level and its opacity are each cut to one byte: red, green and blue all
    // take the same level.
    const sf::Uint8 level = static_cast<sf::Uint8>(creditLevel);
    credit.setColor(sf::Color(level, level, level, static_cast<sf::Uint8>(creditOpacity)));
    target.draw(credit);
}
