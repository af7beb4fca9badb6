/*
 * Gives the pause screens their backdrop. playingSounds gathers the level's one-shot sounds and
 * the arcs' hum that are playing at this moment, so a caller can pause just those and later resume
 * the same ones. drawDimmed lays a captured frame in the picture's view under a translucent black
 * veil.
 */
#include "ui/pauseGround.h"

#include "level/level.h"
#include "shell/display.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace {
// An alpha of 150 out of 255 darkens the still but leaves the level readable under the menus.
const sf::Color dimmed(0, 0, 0, 150);
} // namespace

std::vector<sf::Sound*> playingSounds(level& current) {
    std::vector<sf::Sound*> playing;
    for (sf::Sound& s : current.sounds)
        if (s.getStatus() == sf::Sound::Playing)
            playing.push_back(&s);
    for (electricity& e : current.electricities)
        if (e.sound.getStatus() == sf::Sound::Playing)
            playing.push_back(&e.sound);
    return playing;
}

void drawDimmed(sf::RenderTarget& target, const sf::Texture& picture) {
    display::usePictureView(target);
    target.draw(sf::Sprite(picture));
    sf::RectangleShape veil(sf::Vector2f(display::pictureWidth, display::pictureHeight));
    veil.setFillColor(dimmed);
    target.draw(veil);
}
