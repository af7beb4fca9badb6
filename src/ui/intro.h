#pragma once

#include <SFML/Graphics/Color.hpp>

namespace sf {
class RenderWindow;
} // namespace sf

// Five pages of the story, each brought in by a press, on a background that changes colour;
// Escape skips them. False when the window is closed: the player wants the game to end.
bool intro(sf::RenderWindow& window);

// The size of the line at each page's foot that says how to go on.
constexpr unsigned introHintSize = 20;

// The pages' horizontal scroll: a damped spring pulled one window width along per accepted press.
class introScroll {
  public:
    // One frame: `pressed` when a key or a mouse button was pressed in it. Returns whether the
    // last page has scrolled away.
    bool step(bool pressed);

    float position = 0; // pixels scrolled; page k stands at 640 (k - 1) when at rest
    float speed = 0;    // pixels per half frame
    int pages = 0;      // accepted presses
    int cooldown = 10;  // frames until a press is accepted again
};

// The background colour with the pages scrolled by `position`: each page's colour blends into the
// next one's, and after the last page into black.
sf::Color introBackground(float position);
