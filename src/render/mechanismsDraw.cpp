// The layers of the creatures, hazards, triggers and decorations.
#include "level/level.h"

#include "fx/effects.h"
#include "shell/ressources.h"

#include <cmath>
#include <cstdlib>

namespace {
// Pi over 180, so that a game angle in degrees can go to std::cos and std::sin.
constexpr double degreesToRadians = 0.0174532925;
constexpr float buttonImageCentre = 8;
constexpr int padSize = 32;
constexpr int padSparksPerFrame = 6;
} // namespace

void level::drawBackDecors() {
    for (decor& d : backDecors)
        d.draw();
}

void level::drawPics() {
    for (pic& p : pics) {
        // The spike sits `extension` pixels from (x, y) along its angle, with y subtracted because
        // screen y grows downward: angle 90 and extension 10 put it at (x, y - 10), straight up.
        const double a = p.angle * degreesToRadians;
        p.sprite.setPosition(static_cast<float>(p.x + p.extension * std::cos(a)),
                             static_cast<float>(p.y - p.extension * std::sin(a)));
        screen.draw(p.sprite);
    }
}

void level::drawBoutons() {
    sf::Sprite button;
    // With the origin at (8, 8) and the position 8 past the rectangle's corner, the image's top
    // left lands on (x1, y1).
    button.setOrigin(buttonImageCentre, buttonImageCentre);
    for (const bouton& b : boutons) {
        // Passing true resets the texture rectangle to each image's full size, so images of
        // different sizes are never cropped to the one before.
        button.setTexture(img_button[b.imageIndex()], true);
        button.setPosition(b.rect.x1 + buttonImageCentre, b.rect.y1 + buttonImageCentre);
        screen.draw(button);
    }
}

void level::drawCreaturesAndArrows() {
    for (creeper& c : creepers)
        c.draw();
    // Arrows pile up in the walls: one draw for all of them, in order, as their blending needs.
    static std::vector<sf::Vertex> arrowQuads; // reused from frame to frame
    // Clearing keeps the capacity, so after the first frames filling it allocates nothing.
    arrowQuads.clear();
    for (arrow& a : arrows)
        a.addTo(arrowQuads);
    if (!arrowQuads.empty())
        screen.draw(arrowQuads.data(), arrowQuads.size(), sf::Triangles, &img_arrow);
    for (arrowLauncher& l : arrowLaunchers)
        l.draw();
}

void level::drawCloneurs() {
    for (cloneur& m : cloneurs) {
        m.draw();
        if (!m.active)
            continue;
        // Six sparks per frame along the pad's bottom edge, x from inX to inX + 31; draw() runs
        // the particle layer after this one, so they show in the same frame.
        for (int k = 0; k < padSparksPerFrame; ++k)
            particules.push_front(particuleCloneur(m.inX + std::rand() % padSize, m.inY + padSize));
    }
}

void level::drawPincettes() {
    for (pincette& p : pincettes)
        p.draw();
}

void level::drawFrontDecors() {
    for (decor& d : frontDecors)
        d.draw();
}
