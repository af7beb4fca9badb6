/*
 * Holds the game while its window lacks focus. The frame just drawn is captured, the level's
 * playing sounds are paused and the music is quieted; each frame the capture is redrawn dimmed
 * under a two-bar pause sign. Focus returning or the window closing ends the wait, restores the
 * sounds and music and draws the capture again undimmed.
 */
#include "app/pause.h"

#include "level/level.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "ui/pauseGround.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>

#include <vector>

namespace {

const sf::Color signColour(255, 247, 224, 230);
const sf::Color signShadow(0, 0, 0, 120);
// The pause sign: two upright bars in the middle of the picture, in picture pixels.
constexpr float barWidth = 18;
constexpr float barHeight = 64;
constexpr float barGap = 18;
constexpr float shadowOffset = 3;

void drawPaused(sf::RenderTarget& screen, const sf::Texture& picture) {
    drawDimmed(screen, picture);
    // Centres the 54-pixel pair (two 18-pixel bars around an 18-pixel gap).
    const float left = (display::pictureWidth - 2 * barWidth - barGap) / 2;
    const float top = (display::pictureHeight - barHeight) / 2;
    sf::RectangleShape bar(sf::Vector2f(barWidth, barHeight));
    for (const float x : {left, left + barWidth + barGap}) {
        // Each bar's shadow goes first, 3 pixels right and down, so the bar covers it.
        bar.setFillColor(signShadow);
        bar.setPosition(x + shadowOffset, top + shadowOffset);
        screen.draw(bar);
        bar.setFillColor(signColour);
        bar.setPosition(x, top);
        screen.draw(bar);
    }
}

} // namespace

bool waitForFocus(sf::RenderWindow& screen, level& current, backgroundMusic& music) {
    const sf::Texture picture = display::capturePicture(screen);
    // Only the sounds playing now are resumed afterwards.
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
        // Events are drained first, so a close seen in the same frame as focus returning still
        // returns false.
        if (closed || input::hasFocus())
            break;
        music.step();
        drawPaused(screen, picture);
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
    music.setQuiet(false);
    for (sf::Sound* s : paused)
        s->play();
    display::usePictureView(screen);
    screen.draw(sf::Sprite(picture));
    return !closed;
}
