// The layers of the creatures, hazards, triggers and decorations.
#include "level/level.h"

#include "shell/ressources.h"

#include <cmath>

namespace {
// Pi over 180: multiplying a angle in degrees by this gives the radians that std::cos and std::sin
// take.
constexpr double degreesToRadians = 0.0174532925;
constexpr float buttonImageCentre = 8;
constexpr int litButtonImage = 3;
} // namespace

void level::drawBackDecors(sf::RenderTarget& target) const {
    for (const decor& d : backDecors)
        d.draw(target);
}

void level::drawPics(sf::RenderTarget& target) const {
    for (const pic& p : pics) {
        // The sprite sits `extension` pixels from (x, y) along its angle. The sine is subtracted
        // because screen y grows downward, so 90 degrees moves it up; angle 0 with extension 10
        // moves it 10 pixels right.
        const double a = p.angle * degreesToRadians;
        // A copy, so the stored sprite keeps its own position and the method can stay const.
        sf::Sprite s = p.sprite;
        s.setPosition(static_cast<float>(p.x + p.extension * std::cos(a)),
                      static_cast<float>(p.y - p.extension * std::sin(a)));
        target.draw(s);
    }
}

// The first detector whose rectangle holds the button's centre, edges included, decides the image:
// lit while it is active, image 0 while it is not. A button over no detector shows its own index.
int level::boutonImage(const bouton& b) const {
    const float cx = (b.rect.x1 + b.rect.x2) / 2, cy = (b.rect.y1 + b.rect.y2) / 2;
    for (const detector& d : detectors)
        if (cx >= d.rect.x1 && cx <= d.rect.x2 && cy >= d.rect.y1 && cy <= d.rect.y2)
            return d.active ? litButtonImage : 0;
    return b.imageIndex();
}

void level::drawBoutons(sf::RenderTarget& target) const {
    const ressources& r = registry();
    sf::Sprite button;
    // With the origin at the image's centre, a position of x1 + 8 puts the image's top-left corner
    // on the rectangle's corner.
    button.setOrigin(buttonImageCentre, buttonImageCentre);
    for (const bouton& b : boutons) {
        button.setTexture(r.img_button[boutonImage(b)], true);
        button.setPosition(b.rect.x1 + buttonImageCentre, b.rect.y1 + buttonImageCentre);
        target.draw(button);
    }
}

void level::drawCreaturesAndArrows(sf::RenderTarget& target) const {
    for (const creeper& c : creepers)
        c.draw(target);
    // Arrows pile up in the walls: one draw for all of them, in order, as their blending needs.
    static std::vector<sf::Vertex> arrowQuads; // reused from frame to frame
    // clear keeps the capacity, so after the first frame adding quads does not allocate.
    arrowQuads.clear();
    for (const arrow& a : arrows)
        a.addTo(arrowQuads);
    // When no arrow adds a vertex, no draw call is made.
    if (!arrowQuads.empty())
        target.draw(arrowQuads.data(), arrowQuads.size(), sf::Triangles, &registry().img_arrow);
    for (const arrowLauncher& l : arrowLaunchers)
        l.draw(target);
}

void level::drawCloneurs(sf::RenderTarget& target) const {
    for (const cloneur& m : cloneurs)
        m.draw(target);
}

void level::drawPincettes(sf::RenderTarget& target) const {
    for (const pincette& p : pincettes)
        p.draw(target);
}

void level::drawFrontDecors(sf::RenderTarget& target) const {
    for (const decor& d : frontDecors)
        d.draw(target);
}
