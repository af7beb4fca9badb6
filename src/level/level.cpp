#include "level/level.h"

#include "shell/input.h"
#include "shell/ressources.h"

bool spacepressed = false;

namespace {
// A level that has had no hero for this many frames asks to be played again.
constexpr int deadFramesBeforeRestart = 30;
} // namespace

level::level() : view(sf::FloatRect(0, 0, 1000, 1000)) {}

void level::step() {
    stepEvents();         // 1
    stepFrameCount();     // 2
    stepHeroSelection();  // 3
}

void level::stepEvents() {
    sf::Event event;
    while (input::pollEvent(event)) {
        if (event.type == sf::Event::Closed)
            quit = true;
    }
    if (input::isKeyDown(sf::Keyboard::Escape))
        quit = true;
    if (input::isKeyDown(sf::Keyboard::R))
        restart = true;
}

void level::stepFrameCount() { ++frameCount; }

void level::stepHeroSelection() {
    if (heroes.empty()) {
        ++deadFrames;
        if (deadFrames > deadFramesBeforeRestart)
            restart = true;
        return;
    }
    if (!input::isKeyDown(sf::Keyboard::Space)) {
        spacepressed = false;
    } else if (!spacepressed) {
        spacepressed = true;
        currentHero = (currentHero + 1) % heroCount;
    }
}

void level::draw() { screen.clear(sf::Color::Black); }
