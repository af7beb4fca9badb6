#include "editor/editorIcons.h"

#include "level/level.h"
#include "objects/hero.h"
#include "objects/pincette.h"
#include "shell/ressources.h"
#include "text/textHelpers.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float margin = 2; // level pixels round what the game draws
// A ghost wall shows as the hero sees it from this far: half faded, its rim dashed.
constexpr float ghostSeenFrom = 50;
// The updraft's icon shows a square of the flow, from the end the air leaves by.
constexpr float flowSquare = 64;
// The pincers' arm is long: the icon shows its claws round the held hero, which hangs this far
// above the arm's lower end, a little right of it.
constexpr float heldAboveArmEnd = 32;
constexpr float heldRightOfArm = 4;
constexpr float clawsShown = 64;
// The cloning machine's pads, closer in the icon than a new one places them.
constexpr int cloneIconGap = 40;
constexpr float padSide = 32;
const sf::Color textBoxInk(3, 3, 3);
const sf::Color textLine(150, 150, 150);
const sf::Color board(40, 40, 40);

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

// Points the target's view on `frame`, a square round it, so that the frame fills the icon.
void frameView(sf::RenderTarget& target, sf::FloatRect frame) {
    const float side = std::max(frame.width, frame.height) + 2 * margin;
    sf::View v({frame.left + frame.width / 2, frame.top + frame.height / 2}, {side, side});
    target.setView(v);
}

// The game's drawing of a level of `lines`, its camera on `frame`.
std::unique_ptr<level> drawLevel(sf::RenderTarget& target, const std::string& lines,
                                 sf::FloatRect frame) {
    auto one = std::make_unique<level>();
    one->loadFromText(lines, "palette");
    one->fixedCamera = true;
    const float side = std::max(frame.width, frame.height) + 2 * margin;
    one->view.setSize(side, side);
    one->cameraX = static_cast<int>(frame.left + frame.width / 2);
    one->cameraY = static_cast<int>(frame.top + frame.height / 2);
    one->draw(target);
    return one;
}

// An area the game never draws, as the editor tints it over the level.
void tint(sf::RenderTarget& target, sf::FloatRect r, sf::Color fill, float edge) {
    sf::RectangleShape shape({r.width - 2 * edge, r.height - 2 * edge});
    shape.setPosition(r.left + edge, r.top + edge);
    shape.setFillColor(fill);
    shape.setOutlineColor(sf::Color(fill.r, fill.g, fill.b));
    shape.setOutlineThickness(edge);
    target.draw(shape);
}

void box(sf::RenderTarget& target, float x, float y, float w, float h, sf::Color fill,
         sf::Color edge = sf::Color::Transparent, float thickness = 0) {
    sf::RectangleShape shape({w, h});
    shape.setPosition(x, y);
    shape.setFillColor(fill);
    shape.setOutlineColor(edge);
    shape.setOutlineThickness(thickness);
    target.draw(shape);
}

// A chevron pointing up, its tip at (x, y).
void chevron(sf::RenderTarget& target, float x, float y, float half, float thickness,
             sf::Color colour) {
    sf::ConvexShape c(6);
    c.setPoint(0, {x, y});
    c.setPoint(1, {x + half, y + half});
    c.setPoint(2, {x + half, y + half + thickness});
    c.setPoint(3, {x, y + thickness});
    c.setPoint(4, {x - half, y + half + thickness});
    c.setPoint(5, {x - half, y + half});
    c.setFillColor(colour);
    target.draw(c);
}

// An arrow along y from x0, its head at x1 (either side).
void arrowAcross(sf::RenderTarget& target, float x0, float x1, float y, sf::Color colour) {
    constexpr float shaft = 2, head = 4;
    const float way = x1 > x0 ? 1.f : -1.f;
    const float neck = x1 - way * (head + 1);
    box(target, std::min(x0, neck), y - shaft / 2, std::abs(neck - x0), shaft, colour);
    sf::ConvexShape tip(3);
    tip.setPoint(0, {x1, y});
    tip.setPoint(1, {neck, y - head});
    tip.setPoint(2, {neck, y + head});
    tip.setFillColor(colour);
    target.draw(tip);
}

} // namespace

std::unique_ptr<sf::RenderTexture> makeKindIcon(const editorKind& kind, int sidePixels) {
    auto icon = std::make_unique<sf::RenderTexture>();
    if (!icon->create(static_cast<unsigned>(sidePixels), static_cast<unsigned>(sidePixels)))
        return icon;
    sf::RenderTexture& t = *icon;
    const float s = static_cast<float>(sidePixels);
    const std::string& key = kind.key;
    t.clear(sf::Color::Black);

    // What the game draws of the new record, or only the level's background where it draws
    // nothing.
    std::string lines = joined(kind.fresh) + "\n";
    // What the game draws, or the record's points where it draws nothing they hold.
    // A button's and a creature's pictures reach beyond the boxes they touch by.
    sf::FloatRect frame = recordBox(kind.fresh, false);
    if (frame.width <= 0 || key == "bouton" || key == "creeper")
        frame = recordBox(kind.fresh);
    if (key == "nd") // bricks, greyed below
        lines = "b" + lines.substr(2);
    if (key == "e") {
        for (const auto& mark : exitMarks(kind.fresh)) {
            lines += joined(mark) + "\n";
            // The glow is wide and faint: the frame holds the exit and its lamp.
            if (mark.back() != intToString(exitGlowType))
                frame = unite(frame, recordBox(mark, false));
        }
    }
    if (key == "accelerateur")
        frame = {0, 0, flowSquare, flowSquare};
    if (key == "v") // the view bounds hold a whole screen of background
        frame = {0, 0, flowSquare, flowSquare};
    if (key == "clone") {
        // Close pads, a hero on the first and its twin, tinted as a hero not in hand, on the
        // second.
        lines = "clone 0 0 " + intToString(cloneIconGap) + " 0\nh 1 0\nh " +
                intToString(cloneIconGap + 1) + " 0\n";
        frame = {0, 0, cloneIconGap + padSide, padSide};
    }
    if (key == "textpopup" || key == "special" || key == "pincette")
        lines.clear();
    if (frame.width <= 0)
        frame = {0, 0, s, s};
    const std::unique_ptr<level> one = drawLevel(t, lines, frame);
    const sf::FloatRect record = recordBox(kind.fresh, false);
    const float thin = (std::max(frame.width, frame.height) + 2 * margin) / s;

    if (key == "i" && !one->invisibleBlocks.empty()) {
        const invisibleBlock& ghost = one->invisibleBlocks.front();
        const float half = (hero(0, 0).rect.x2 + 1) / 2;
        const hero near((ghost.rect.x1 + ghost.rect.x2) / 2 + ghostSeenFrom - half,
                        (ghost.rect.y1 + ghost.rect.y2) / 2 - half);
        ghost.draw(t, near);
    } else if (kind.zone != sf::Color::Transparent && key != "t") {
        tint(t, record, kind.zone, thin);
    }
    if (key == "pincette") {
        const pincette held;
        sf::Sprite arm = held.sprite;
        sf::Sprite hero = held.heroSprite;
        const float armEnd = arm.getLocalBounds().height;
        hero.setPosition(heldRightOfArm, armEnd - heldAboveArmEnd);
        frameView(t, {0, armEnd - clawsShown, arm.getLocalBounds().width, clawsShown});
        t.draw(arm);
        t.draw(hero);
    }

    // The drawings, in the icon's own pixels.
    t.setView(t.getDefaultView());
    const float middle = s / 2;
    if (key == "v") {
        // A viewfinder's corners round the hero's view.
        constexpr float inset = 3, reach = 8, stroke = 2;
        for (const float x : {inset, s - inset - reach})
            for (const float y : {inset, s - inset - stroke})
                box(t, x, y, reach, stroke, sf::Color::White);
        for (const float x : {inset, s - inset - stroke})
            for (const float y : {inset, s - inset - reach})
                box(t, x, y, stroke, reach, sf::Color::White);
        box(t, middle - 1, middle - 4, 2, 8, sf::Color::White);
        box(t, middle - 4, middle - 1, 8, 2, sf::Color::White);
    } else if (key == "t") {
        // The zone a hero steps into, and the place it comes out.
        constexpr float top = 6, width = 8;
        tint(t, {3, top, width, s - 2 * top}, kind.zone, 1);
        box(t, s - 3 - width, top, width, s - 2 * top, sf::Color::Transparent,
            sf::Color(kind.zone.r, kind.zone.g, kind.zone.b), 1);
        arrowAcross(t, 3 + width + 1, s - 3 - width - 2, middle, sf::Color::White);
    } else if (key == "mm") {
        // It travels to and fro.
        arrowAcross(t, middle, 3, middle + 7, sf::Color::White);
        arrowAcross(t, middle, s - 3, middle + 7, sf::Color::White);
    } else if (key == "accelerateur") {
        chevron(t, middle, 6, 6, 3, sf::Color::White);
        chevron(t, middle, 14, 6, 3, sf::Color::White);
    } else if (key == "arrowLauncherDetector") {
        // What the trigger makes its launcher shoot.
        sf::Sprite arrow(registry().img_arrow);
        const sf::FloatRect a = arrow.getLocalBounds();
        const float scale = (s - 10) / a.width;
        arrow.setScale(scale, scale);
        arrow.setPosition(middle - a.width * scale / 2, middle - a.height * scale / 2);
        t.draw(arrow);
    } else if (key == "textpopup") {
        // A white page with a few lines of text, as the text box opens over the level.
        box(t, 3, 5, s - 6, s - 10, sf::Color::White, textBoxInk, 2);
        for (int row = 0; row < 3; ++row)
            box(t, 6, 9 + 4 * static_cast<float>(row), s - (row == 2 ? 18 : 12), 2, textLine);
        box(t, s - 10, s - 10, 5, 3, textBoxInk);
    } else if (key == "special") {
        // A clapperboard: a scene that plays by itself.
        constexpr float left = 5, top = 12;
        box(t, left, top, s - 2 * left, s - top - 4, board, sf::Color::White, 1);
        sf::Transform lifted;
        lifted.rotate(-15, left, top);
        sf::RectangleShape stick({s - 2 * left, 5});
        stick.setPosition(left, top - 6);
        stick.setFillColor(sf::Color::White);
        t.draw(stick, lifted);
        for (int stripe = 0; stripe < 3; ++stripe) {
            sf::RectangleShape dark({3, 5});
            dark.setPosition(left + 2 + 6 * static_cast<float>(stripe), top - 6);
            dark.setFillColor(board);
            t.draw(dark, lifted);
        }
        box(t, left + 3, top + 4, s - 2 * left - 6, 1, sf::Color::White);
    }
    t.display();
    return icon;
}
