#include "shell/window.h"

#include "shell/ressources.h"

void createWindow(sf::Uint32 style) {
    const sf::ContextSettings settings(24, 8, 0);
    screen.create(sf::VideoMode(windowWidth, windowHeight, 32), "Lumenhall", style, settings);
}
