#pragma once

#include <SFML/Config.hpp>
#include <SFML/Window/WindowStyle.hpp>

constexpr unsigned windowWidth = 640;
constexpr unsigned windowHeight = 480;

// (Re)creates `screen` with the game's video mode, title and context settings.
void createWindow(sf::Uint32 style);
