#pragma once

#include <SFML/Graphics/Font.hpp>

// The one font of the game, loaded on first use and shared by every text.
const sf::Font& gameFont();

// Character size of every text of the game.
constexpr unsigned textSize = 30;
