/*
 * Runs the pause menu as its own loop inside the level's frame. It captures the frame drawn so
 * far, pauses the sounds that were playing and lowers the music, then redraws a heading and one
 * band per item over the dimmed still until keys, the mouse, a close request or a spent script
 * give an answer. pauseItemAt is shared by mouse moves and clicks to turn a position into a band
 * index, and pauseLabelKey gives each band its translated label. Only `resume` restarts the paused
 * sounds and puts the undimmed frame back for the caller to finish.
 */
#include "ui/pauseMenu.h"

#include "level/level.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "text/translation.h"
#include "ui/pauseGround.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>

#include <optional>

namespace {

using namespace pauseLayout;

// The profile screen's bands: deep blue, ink outlines, white labels over a dark shadow.
const sf::Color bandIdle(50, 100, 150);
const sf::Color bandChosen(90, 160, 220);
const sf::Color headingBand(30, 60, 100);
constexpr float outline = 3;
constexpr float chosenShift = 10; // the band under the pointer or the keys steps aside
const sf::Vector2f shadow(2, 2);
constexpr float headingTop = 40, headingHeight = 48;

// Draws the text twice: first in black, offset by `shadow`, then in white at the true spot, so the
// white label sits on a dark shadow two pixels down and right.
void drawLabel(sf::RenderTarget& screen, const std::wstring& text, float centreX, float top,
               float height) {
    sf::Text label = uiText(text, sf::Color::Black);
    const float x = centreX - textWidth(label) / 2;
    const float y = centredTextTop(label, top, height);
    label.setPosition(x + shadow.x, y + shadow.y);
    screen.draw(label);
    label.setFillColor(sf::Color::White);
    label.setPosition(x, y);
    screen.draw(label);
}

void drawMenu(sf::RenderTarget& screen, const sf::Texture& picture,
              const std::vector<pauseChoice>& items, std::size_t chosen) {
    drawDimmed(screen, picture);
    // The heading is wider than the picture by one outline on each side and starts at -outline, so
    // its side outlines fall off screen and only the top and bottom lines show.
    sf::RectangleShape heading(sf::Vector2f(display::pictureWidth + 2 * outline, headingHeight));
    heading.setPosition(-outline, headingTop);
    heading.setFillColor(headingBand);
    heading.setOutlineColor(sf::Color::Black);
    heading.setOutlineThickness(outline);
    screen.draw(heading);
    drawLabel(screen, tr(L"pauseHeading"), display::pictureWidth / 2, headingTop, headingHeight);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool on = i == chosen;
        const float shift = on ? chosenShift : 0;
        // Bands are placed by index alone, so band i's top is firstBandTop + i * bandStep; the
        // chosen one also moves right by chosenShift, and its label moves with it.
        const float top = firstBandTop + static_cast<float>(i) * bandStep;
        sf::RectangleShape band(sf::Vector2f(bandWidth, bandHeight));
        band.setPosition(bandLeft + shift, top);
        band.setFillColor(on ? bandChosen : bandIdle);
        band.setOutlineColor(sf::Color::Black);
        band.setOutlineThickness(outline);
        screen.draw(band);
        drawLabel(screen, tr(pauseLabelKey(items[i])), bandLeft + shift + bandWidth / 2, top,
                  bandHeight);
    }
}

} // namespace

// Finds the band by dividing, then rejects the gap below it. For example, y = 160 gives (160 -
// 110) / 44 = 1, and band 1 ends at 110 + 44 + 36 = 190, so 160 is band 1. y = 195 also divides to
// 1 but lies past 190, so it is -1.
int pauseItemAt(std::size_t count, sf::Vector2i position) {
    const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
    if (x < bandLeft || x >= bandLeft + bandWidth || y < firstBandTop)
        return -1;
    const int i = static_cast<int>((y - firstBandTop) / bandStep);
    if (i >= static_cast<int>(count) ||
        y >= firstBandTop + static_cast<float>(i) * bandStep + bandHeight)
        return -1;
    return i;
}

const wchar_t* pauseLabelKey(pauseChoice item) {
    switch (item) {
    case pauseChoice::resume:
        return L"pauseContinue";
    case pauseChoice::restart:
        return L"pauseRestart";
    case pauseChoice::showMe:
        return L"pauseShowMe";
    case pauseChoice::levels:
        return L"pauseLevels";
    case pauseChoice::options:
        return L"pauseOptions";
    case pauseChoice::title:
        return L"pauseTitle";
    case pauseChoice::quit:
        // Falls through to the return below, so `quit` and any value the switch does not name get
        // "pauseQuit".
        break;
    }
    return L"pauseQuit";
}

pauseChoice pauseMenu(sf::RenderWindow& screen, level& current, backgroundMusic& music,
                      const std::vector<pauseChoice>& items) {
    // The capture is taken before anything is drawn here, so the still holds the level frame the
    // caller had built, not the menu.
    const sf::Texture picture = display::capturePicture(screen);
    // Only sounds playing now are kept, so resuming does not start sounds that were already
    // stopped or finished.
    const std::vector<sf::Sound*> paused = playingSounds(current);
    for (sf::Sound* s : paused)
        s->pause();
    music.setQuiet(true);
    std::size_t chosen = 0;
    std::optional<pauseChoice> answer;
    sf::Clock clock;
    while (!answer) {
        sf::Event event;
        // The frame's events are drained even after the answer: the level's next step begins a
        // frame of its own, where the Escape that closed the menu counts as still held.
        while (input::pollEvent(event)) {
            if (answer) {
                continue;
            } else if (event.type == sf::Event::Closed) {
                answer = pauseChoice::quit;
            } else if (event.type == sf::Event::KeyPressed) {
                switch (event.key.code) {
                case sf::Keyboard::Escape:
                    answer = pauseChoice::resume;
                    break;
                case sf::Keyboard::Up:
                    // Adding size - 1 before the modulo moves up without going below zero: with 5
                    // items, 0 wraps to 4.
                    chosen = (chosen + items.size() - 1) % items.size();
                    break;
                case sf::Keyboard::Down:
                    chosen = (chosen + 1) % items.size();
                    break;
                case sf::Keyboard::Return:
                case sf::Keyboard::Space:
                    answer = items[chosen];
                    break;
                default:
                    break;
                }
            } else if (event.type == sf::Event::MouseMoved) {
                const int at = pauseItemAt(items.size(), {event.mouseMove.x, event.mouseMove.y});
                if (at >= 0)
                    chosen = static_cast<std::size_t>(at);
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left) {
                const int at =
                    pauseItemAt(items.size(), {event.mouseButton.x, event.mouseButton.y});
                if (at >= 0)
                    answer = items[static_cast<std::size_t>(at)];
            }
        }
        // A script that has run out gives no more orders.
        if (!answer && input::exhausted())
            answer = pauseChoice::quit;
        // Checked before drawing, so a frame that brings an answer shows no menu frame at all.
        if (answer)
            break;
        music.step();
        drawMenu(screen, picture, items, chosen);
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
    music.setQuiet(false);
    // On any other answer the caller leaves the level, so the paused sounds stay paused. On resume
    // the still is drawn back undimmed, so the frame the caller goes on to show is the level, not
    // the menu.
    if (*answer == pauseChoice::resume) {
        for (sf::Sound* s : paused)
            s->play();
        display::usePictureView(screen);
        screen.draw(sf::Sprite(picture));
    }
    return *answer;
}
