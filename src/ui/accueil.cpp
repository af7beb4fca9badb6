/*
 * Shows the title picture at start-up: it fades in from black, waits for a key or a mouse button,
 * then fades out. accueil() runs the loop. Each frame it gathers the frame's presses and draws the
 * picture and a "press a key" line at the brightness held by a titleFade. titleFade::step() then
 * moves that brightness and its phase on. Frames are paced at 0.05 s, so the fade-in takes 51
 * steps of 5 (about 2.5 s) and the fade-out 26 steps of 10.
 */
#include "ui/accueil.h"

#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"
#include "ui/uiText.h"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>

namespace {

constexpr int fullBrightness = 255;
constexpr int fadeInStep = 5;
constexpr int fadeOutStep = 10;
// Once this dark the picture is gone; the frame is not shown.
constexpr int blackEnough = 3;
constexpr double titlePeriod = 0.05;
constexpr float pressHintTop = 420;

bool isPress(const sf::Event& event) {
    return event.type == sf::Event::KeyPressed || event.type == sf::Event::MouseButtonPressed;
}

} // namespace

void titleFade::step(bool pressed) {
    switch (current) {
    case phase::fadingIn:
        // The check comes before the step, so the picture is drawn at full brightness at least
        // once before a press can count.
        if (brightness >= fullBrightness)
            current = phase::waiting;
        else
            brightness += fadeInStep;
        break;
    case phase::waiting:
        if (pressed)
            current = phase::fadingOut;
        break;
    case phase::fadingOut:
        // From 255 the brightness falls 245, 235, …, 5, then -5; the phase ends only at -5.
        if (brightness <= blackEnough)
            current = phase::done;
        else
            brightness -= fadeOutStep;
        break;
    case phase::done:
        break;
    }
}

bool accueil(sf::RenderWindow& screen) {
    sf::Event event;
    // Events queued before the title are thrown away, an Escape or a press among them.
    while (input::pollEvent(event)) {
    }
    sf::Sprite title(registry().img_accueil);
    titleFade fade;
    sf::Clock clock;
    for (;;) {
        bool pressed = false;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return false;
            if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)
                return true;
            // Several presses in one frame count as one.
            pressed = pressed || isPress(event);
        }
        // The last step of the fade-out goes below black; that frame is never shown.
        const sf::Uint8 b = static_cast<sf::Uint8>(std::clamp(fade.brightness, 0, fullBrightness));
        title.setColor(sf::Color(b, b, b));
        screen.draw(title);
        // What to do, under the title, as bright as the picture.
        sf::Text hint = uiText(tr(L"pressAKey"), sf::Color(255, 255, 255, b));
        hint.setOutlineColor(sf::Color(0, 0, 0, b));
        hint.setOutlineThickness(2);
        hint.setPosition((display::pictureWidth - textWidth(hint)) / 2, pressHintTop);
        screen.draw(hint);
        fade.step(pressed);
        // Returns before display::show(), so the frame just drawn at brightness 0 is left in the
        // back buffer, unshown.
        if (fade.current == titleFade::phase::done)
            return true;
        display::show(screen);
        pacing::waitRestOfFrame(clock, titlePeriod);
    }
}
