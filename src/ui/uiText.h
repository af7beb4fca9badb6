#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>

// A text of the menus: the game's font at its text size, in `colour`.
sf::Text uiText(const std::wstring& text, sf::Color colour = sf::Color::Black);
// Width of a text's bounding rectangle, as the menus centre and measure it.
float textWidth(const sf::Text& text);
// Height from the text's position (the top of its first line) to its lowest glyph: a text placed
// at y = edge - height ends on that edge.
float textHeight(const sf::Text& text);
// The y that centres a line of `text` in a band from `top`, `height` high: the span from its
// capitals to its descenders, measured on its font and size rather than its own letters, so
// descenders stay off the band's edge and the labels of a column share their baseline.
float centredTextTop(const sf::Text& text, float top, float height);
// A text of `size` broken into lines at its spaces, none wider than `width` where a word allows.
sf::Text wrappedText(const std::wstring& text, float width, unsigned size,
                     sf::Color colour = sf::Color::Black);
