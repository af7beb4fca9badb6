#pragma once

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

class backgroundMusic;
class level;
namespace sf {
class RenderWindow;
} // namespace sf

enum class pauseChoice { resume, restart, showMe, levels, options, title, quit };

// The bands of the pause menu, in picture pixels: each `bandHeight` high, `bandStep` apart.
namespace pauseLayout {
constexpr float bandLeft = 160, bandWidth = 320, bandHeight = 36, bandStep = 44;
constexpr float firstBandTop = 110;
constexpr float labelInset = 12; // a label's room is the band less this on each side
} // namespace pauseLayout

// The item under a picture position among `count` bands, or -1.
int pauseItemAt(std::size_t count, sf::Vector2i position);
// The language key of an item's label.
const wchar_t* pauseLabelKey(pauseChoice item);

// Freezes the level under a dimmed picture of the frame drawn so far (not yet shown) and lets
// the player choose among `items`: the level's sounds wait, the music goes on quieter. Escape
// (the gamepad's Start) continues; Up and Down move, Enter or Space chooses, the mouse points
// and clicks. A close request, or a script that has run out, quits. On `resume` the frame is
// drawn again undimmed.
pauseChoice pauseMenu(sf::RenderWindow& window, level& current, backgroundMusic& music,
                      const std::vector<pauseChoice>& items);
