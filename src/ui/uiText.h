#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>

// A text of the menus: the game's font at its text size, in `colour`.
sf::Text uiText(const std::wstring& text, sf::Color colour = sf::Color::Black);
// Width and height of a text's bounding rectangle, as the menus place and measure it.
float textWidth(const sf::Text& text);
float textHeight(const sf::Text& text);
