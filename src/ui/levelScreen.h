#pragma once

#include "level/packs.h"
#include "save/records.h"

namespace sf {
class RenderWindow;
} // namespace sf

#include <cstddef>
#include <string>
#include <vector>

// The packs, the campaign's chapters and the halls as tiles, in picture pixels.
namespace levelLayout {
constexpr int columns = 6;
constexpr int rows = 3; // a chapter longer than this many rows of tiles is shown in pages
constexpr float tileWidth = 92, tileHeight = 62, gapX = 10, gapY = 8;
constexpr float tilesLeft = 19, tilesTop = 102;
constexpr float packTop = 8, packHeight = 44;
constexpr float chapterTop = 60, chapterHeight = 32, chapterLeft = 60;
// The arrows at the ends of the pack's and the chapter's bands.
constexpr float arrowZone = 50;
constexpr float problemsBottom = 396, problemLineHeight = 18;
constexpr float infoTop = 404;
constexpr float continueLeft = 170, continueTop = 436, continueWidth = 300, continueHeight = 36;
constexpr unsigned tileTextSize = 14, infoTextSize = 20, chapterTextSize = 22;
constexpr unsigned smallestInfoTextSize = 15; // a long info line shrinks to this before it is cut
} // namespace levelLayout

// A hall of the campaign can be played once the profile has reached it: the halls before the
// profile's own and its own; every hall once the campaign is finished.
bool levelUnlocked(std::size_t index, std::size_t reached);
// A level of a player's pack opens once the level before it is completed; the first is always
// open.
bool packLevelUnlocked(std::size_t index, const levelPack& pack, const recordStore& records,
                       const std::string& profile);

enum class levelScreenEnd { play, back, closed };
struct levelChoice {
    levelScreenEnd end = levelScreenEnd::back;
    std::size_t pack = 0; // in the list of packs given
    std::size_t index = 0;
};

// Lets the player pick a level of `packs` (the campaign first) for `profile`, who has reached
// `reached` in the campaign (the index of the hall to play next), starting on `startPack`. The
// campaign is shown by chapters; a pack with faults lists them under its tiles. Arrow keys and
// Enter or Space, the mouse, the gamepad: Up climbs to the chapter's and the pack's bands, where
// Left and Right turn them. "Continue" (chosen first) plays the pack's next level, Escape goes
// back to the profiles.
levelChoice levelScreen(sf::RenderWindow& window, const std::vector<levelPack>& packs,
                        std::size_t startPack, std::size_t reached, const recordStore& records,
                        const std::string& profile);
// The campaign alone, its levels given as paths "lvl/<name>".
levelChoice levelScreen(sf::RenderWindow& window, const std::vector<std::string>& levels,
                        std::size_t reached, const recordStore& records,
                        const std::string& profile);
