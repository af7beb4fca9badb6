#include "app/pause.h"

#include "level/level.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/ressources.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>

#include <vector>

namespace {
const sf::Color dimmed(0, 0, 0, 150);
} // namespace

void drawDimmed(const sf::Texture& picture) {
    sf::RenderWindow& screen = registry().screen;
    display::usePictureView();
    screen.draw(sf::Sprite(picture));
    sf::RectangleShape veil(sf::Vector2f(display::pictureWidth, display::pictureHeight));
    veil.setFillColor(dimmed);
    screen.draw(veil);
}

namespace {

const sf::Color signColour(255, 247, 224, 230);
const sf::Color signShadow(0, 0, 0, 120);
// The pause sign: two upright bars in the middle of the picture, in picture pixels.
constexpr float barWidth = 18;
constexpr float barHeight = 64;
constexpr float barGap = 18;
constexpr float shadowOffset = 3;

void drawPaused(const sf::Texture& picture) {
    sf::RenderWindow& screen = registry().screen;
    drawDimmed(picture);
    const float left = (display::pictureWidth - 2 * barWidth - barGap) / 2;
    const float top = (display::pictureHeight - barHeight) / 2;
    sf::RectangleShape bar(sf::Vector2f(barWidth, barHeight));
    for (const float x : {left, left + barWidth + barGap}) {
        bar.setFillColor(signShadow);
        bar.setPosition(x + shadowOffset, top + shadowOffset);
        screen.draw(bar);
        bar.setFillColor(signColour);
        bar.setPosition(x, top);
        screen.draw(bar);
    }
}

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

bool waitForFocus(level& current, backgroundMusic& music) {
    sf::RenderWindow& screen = registry().screen;
    const sf::Texture picture = display::capturePicture();
    const std::vector<sf::Sound*> paused = playingSounds(current);
    for (sf::Sound* s : paused)
        s->pause();
    music.setQuiet(true);
    bool closed = false;
    sf::Clock clock;
    while (!closed) {
        sf::Event event;
        while (input::pollEvent(event))
            if (event.type == sf::Event::Closed)
                closed = true;
        if (closed || input::hasFocus())
            break;
        music.step();
        drawPaused(picture);
        display::show();
        pacing::waitRestOfFrame(clock);
    }
    music.setQuiet(false);
    for (sf::Sound* s : paused)
        s->play();
    display::usePictureView();
    screen.draw(sf::Sprite(picture));
    return !closed;
}
