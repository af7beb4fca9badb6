/*
 * Draws the level's scripted scenery, driven by its specials: the boss level's swaying fir, the
 * backdrops of the last level, the ending and the text boxes. The ending keeps its whole state in
 * its special's values and advances one step per call, so it runs at the frame rate.
 * treeBackgrounds tells drawBackground how many layers of wood to paint. Text boxes open either on
 * request or when any hero touches their zone, and each one opened from the level's list is
 * removed, so it shows only once.
 */
#include "level/level.h"
#include "render/spriteAngle.h"

#include "shell/font.h"
#include "shell/input.h"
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
constexpr int fadeFrames = 254; // the scene darkens over this many frames first
constexpr double panelRestX = 400;
constexpr double panelRestY = 640;
constexpr double panelEase = 30; // a thirtieth of the remaining distance each frame
constexpr int panelSettled = 29; // the easing truncates and stops this far short
constexpr int creditOpacityStep = 5;
constexpr int creditLevelStep = 2;
constexpr int fullChannel = 255;
const sf::Vector2f endTree(700, 348);
const sf::Vector2f credits(320, 0);
constexpr float panelImageLeft = 40; // the panel's picture starts left of its text
constexpr float panelTextLeft = 15;
constexpr float closingLineY[] = {30, 60, 90, 150, 180, 240, 270};
const sf::Color closingShade(60, 60, 60, 255);
constexpr float veilWidth = 6400;
constexpr float veilHeight = 4800;

void drawFir(int t) {
    // With s = sin(t / 100 * 3.14) the sway repeats about every 200 frames: at t = 50, s is close
    // to 1 and the fir sits 3 pixels left of its place.
    const double s = std::sin(static_cast<float>(t) / swayPeriod * halfTurn);
    sf::Sprite sprite(img_sapin);
    sprite.setPosition(firX, firY);
    sprite.move(static_cast<float>(-firSway * s), 0);
    screen.draw(sprite);

    sprite.setTexture(img_sapin_bras, true);
    sprite.setOrigin(armOriginX, armOriginY);
    sprite.setPosition(armX, armY);
    // The upper arm swings between 90 and 450 degrees; at s = 0 it rests at 270.
    const float rho = static_cast<float>(armRest - armSwing * s);
    setAngle(sprite, rho);
    screen.draw(sprite);
    // The forearm starts 30 pixels along the upper arm's direction; y is negated because screen y
    // grows downward.
    sprite.move(static_cast<float>(armSegment * std::cos(rho * degreesToRadians)),
                static_cast<float>(-armSegment * std::sin(rho * degreesToRadians)));
    // The forearm's angle grows with the square of the arm's: at rho = 270 it is 72900 / 300 = 243
    // degrees.
    setAngle(sprite, rho * rho / foreArmDivisor);
    screen.draw(sprite);
}

} // namespace

int level::treeBackgrounds() const {
    int n = 0;
    // Each growBack special adds one layer of wood behind the level.
    for (const special& s : specials)
        n += s.type == specialType::growBack;
    return n;
}

void level::drawFinalBackdrops() {
    for (const special& s : specials) {
        if (s.type != specialType::drum || s.values.empty())
            continue;
        sf::Sprite backdrop(img_arbreDecorsEndBack2);
        // The first value is the backdrop's opacity, wrapped into a byte: 300 shows as 44.
        backdrop.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(s.values[0] % 256)));
        screen.draw(backdrop);
    }
}

void level::drawScenery() {
    for (special& s : specials) {
        if (s.type == specialType::treeBoss && !s.values.empty())
            drawFir(s.values[0]);
        else if (s.type == specialType::ending && s.values.size() >= 6)
            drawEnding(s);
    }
}

void level::drawEnding(special& s) {
    // The values live in the special so the ending resumes where it stood each frame; drawScenery
    // calls this only when there are at least six.
    int& fade = s.values[0];
    int& panelX = s.values[1];
    int& phase = s.values[2];
    int& panelY = s.values[3];
    int& creditOpacity = s.values[4];
    int& creditLevel = s.values[5];
    const bool space = input::isKeyDown(sf::Keyboard::Space);

    // Fade stops at 255, one past fadeFrames; only then do the phases begin.
    if (fade <= fadeFrames) {
        ++fade;
    } else if (phase == 0) {
        // The cast truncates, so once fewer than 30 pixels remain the step is under one and the
        // panel stops: from 0 the first step goes to 13. Phase 1 needs the panel settled and Space
        // held in the same frame.
        panelX = static_cast<int>(panelX + (panelRestX - panelX) / panelEase);
        if (panelRestX - panelX <= panelSettled && space)
            phase = 1;
    } else if (phase == 1) {
        // The same easing, downward towards y 640.
        panelY = static_cast<int>(panelY + (panelRestY - panelY) / panelEase);
        if (panelRestY - panelY <= panelSettled)
            phase = 2;
    } else if (phase == 2) {
        // Opacity rises by 5 per frame, reaching 255 after 51 frames from 0, and is pinned there
        // as phase 3 begins.
        if (creditOpacity >= fullChannel) {
            creditOpacity = fullChannel;
            phase = 3;
        } else {
            creditOpacity += creditOpacityStep;
        }
    } else if (phase == 3) {
        // The credit brightens by 2 per frame up to 255; the level completes only once it is full
        // and Space is down.
        creditLevel = std::min(fullChannel, creditLevel + creditLevelStep);
        if (creditLevel >= fullChannel && space)
            completed = true;
    }

    sf::RectangleShape veil(sf::Vector2f(veilWidth, veilHeight));
    // Half the fade, so the veil darkens to at most 127.
    veil.setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(fade / 2)));
    screen.draw(veil);
    sf::Sprite tree(img_arbre);
    tree.setPosition(endTree);
    screen.draw(tree);
    tree.setTexture(img_arbre_white, true);
    tree.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(fade % 256)));
    // A white copy of the tree is added over it, brightening as the veil darkens.
    screen.draw(tree, sf::BlendAdd);

    // The panel and credits stay hidden until the panel has moved to a positive x.
    if (panelX <= 0)
        return;
    sf::Sprite panel(img_endPanel);
    panel.setPosition(static_cast<float>(panelX) - panelImageLeft, static_cast<float>(panelY));
    screen.draw(panel);
    sf::Text line("", gameFont(), textSize);
    for (std::size_t i = 0; i < std::size(closingLineY); ++i) {
        // Lines end1 to end7 of the translation table, one for each offset in closingLineY.
        line.setString(displayString(tr(L"end" + std::to_wstring(i + 1))));
        line.setPosition(static_cast<float>(panelX) - panelTextLeft, panelY + closingLineY[i]);
        line.setFillColor(sf::Color::Black);
        screen.draw(line);
        // Each line is drawn in black, then again one pixel lower in grey, so the black shows as
        // its outline.
        line.move(0, 1);
        line.setFillColor(closingShade);
        screen.draw(line);
    }
    sf::Sprite credit(img_credit);
    credit.setPosition(credits);
    // The credit fades in through its opacity in phase 2 and brightens from its level's grey in
    // phase 3.
    const sf::Uint8 level = static_cast<sf::Uint8>(creditLevel);
    credit.setColor(sf::Color(level, level, level, static_cast<sf::Uint8>(creditOpacity)));
    screen.draw(credit);
}

void level::drawTextpopups() {
    // Requested boxes open in order before any zone is checked; the request list is then emptied
    // so each opens once.
    for (int type : textpopupRequests) {
        textpopup box(type);
        openTextpopup(box);
    }
    textpopupRequests.clear();
    for (auto it = textpopups.begin(); it != textpopups.end();) {
        bool touched = false;
        for (const hero& h : heroes)
            touched = touched || isCollision(it->zone, h.rect);
        if (!touched) {
            ++it;
            continue;
        }
        openTextpopup(*it);
        // erase returns the next element, so the loop goes on without touching the removed one.
        it = textpopups.erase(it); // shown once
    }
}

void level::openTextpopup(textpopup& box) {
    box.draw(screen);
    // The press that closed the box must not also switch heroes in the next step.
    spacepressed = input::isKeyDown(sf::Keyboard::Space);
}
