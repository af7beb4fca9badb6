#pragma once

#include "save/records.h"

#include <SFML/System/Vector2.hpp>

namespace sf {
class RenderWindow;
} // namespace sf

#include <cstddef>
#include <string>
#include <vector>

// The halls of the campaign as tiles, in picture pixels.
namespace levelLayout {
constexpr int columns = 6;
constexpr float tileWidth = 92, tileHeight = 62, gapX = 10, gapY = 8;
constexpr float tilesLeft = 19, tilesTop = 64;
constexpr float continueLeft = 170, continueTop = 436, continueWidth = 300, continueHeight = 36;
constexpr unsigned tileTextSize = 14, infoTextSize = 20;
} // namespace levelLayout

// A hall can be played once the profile has reached it: the halls before the profile's own and
// its own; every hall once the campaign is finished.
bool levelUnlocked(std::size_t index, std::size_t reached);
// The tile under a picture position: a level index, `count` for "Continue", or -1.
int levelTileAt(std::size_t count, sf::Vector2i position);

enum class levelScreenEnd { play, back, closed };
struct levelChoice {
    levelScreenEnd end = levelScreenEnd::back;
    std::size_t index = 0;
};

// Lets the player pick a hall of `levels` for `profile`, who has reached `reached` (the index of
// the hall to play next). Arrow keys and Enter or Space, the mouse, the gamepad; "Continue"
// (chosen first) plays the reached hall, Escape goes back to the profiles.
levelChoice levelScreen(sf::RenderWindow& window, const std::vector<std::string>& levels,
                        std::size_t reached, const recordStore& records,
                        const std::string& profile);
